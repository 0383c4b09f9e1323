// Art spans checked against the disjoint spans before them through an index by first frame.
#include "ArtOverlap.h"

#include <algorithm>

namespace rt {

std::optional<int> ArtFrames::add(int first, int last) {
    // Disjoint spans sorted by their first frame are sorted by their last too: of those that
    // start by `last`, the one that starts latest reaches furthest.
    auto after = byFirst_.upper_bound(last);
    bool clash = after != byFirst_.begin() && std::prev(after)->second >= first;
    if (!clash) {
        byFirst_.emplace(first, last);
        inOrder_.emplace_back(first, last);
        return std::nullopt;
    }
    // A clash ends the list's reading: one walk in written order names the same span as
    // comparing with each earlier span in turn would.
    for (const auto& [otherFirst, otherLast] : inOrder_)
        if (first <= otherLast && otherFirst <= last)
            return std::max(first, otherFirst);
    return std::nullopt; // not reached: the index found a span that shares a frame
}

} // namespace rt
