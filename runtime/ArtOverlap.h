// Whether the art boxes of one list share a frame, in n log n: each box read is checked against
// those read before it, which share none with each other, so a sorted index finds a clash.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace rt {

// The frame spans of one symbol's art list, added in the order written.
class ArtFrames {
public:
    // Adds the span [first, last] (first <= last) when it shares no frame with a span added
    // before, and gives none. Otherwise adds nothing and gives the frame to name: the first
    // frame it shares with the earliest added span that it shares one with.
    std::optional<int> add(int first, int last);

private:
    std::map<int, int> byFirst_;               // first frame -> last; the spans are disjoint
    std::vector<std::pair<int, int>> inOrder_; // as added, for the span a clash is named by
};

} // namespace rt
