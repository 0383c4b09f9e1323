// What the runtime derives from a symbol's placements, once per symbol: which placements start
// and end on which frames, so that a change of frame finds the children that come and go
// without reading those that stay; and whether building a child runs any code of the app.
// Internal to runtime/.
#pragma once

#include "Symbol.h"

#include <cstdint>
#include <vector>

namespace rt {

inline bool standsOn(const Placement& p, int frame) {
    return p.firstFrame <= frame && frame <= p.lastFrame;
}

struct TimelineIndex {
    struct Span {
        int first = 1, last = 1; // the placement's frames
        std::uint32_t placement = 0;
    };
    std::vector<Span> byFirst; // by first frame, then in drawing order
    std::vector<Span> byLast;  // by last frame, then in drawing order
    // The frames k >= 1 after which some placement starts or ends (its first frame - 1, its
    // last frame): frames k and k + 1 show other placements. Sorted, each once; made when a
    // clip of the symbol first changes frame.
    std::vector<int> changes;
    bool changesKnown = false;
    // Per placement: building its child runs nothing but the runtime (see quietBuild below).
    std::vector<bool> quietPlacements;
    enum class Quiet : std::uint8_t { Unknown, Asking, No, Yes };
    Quiet quiet = Quiet::Unknown; // of the symbol itself; quietPlacements is set once known
};

// Building a clip of `symbol` (from `scene`) runs no code of the app and traces nothing: neither
// it nor any symbol it places on any frame is bound to a class or traced, and every frame action
// lands on a frame that exists. Such a build cannot see the clip it joins, so the runtime may
// settle many of them in that clip's child list in one pass.
bool quietBuild(const SceneData& scene, const Symbol& symbol);
bool quietPlacement(const SceneData& scene, const Symbol& symbol, std::size_t placement);

// The frames around `frame` that show the placements it shows: no placement starts or ends
// between any two of them, so a step among them changes no child. Costs one binary search of
// the frames where placements change.
struct FrameRun {
    int first = 1, last = 0; // empty: not known
    bool holds(int frame) const { return first <= frame && frame <= last; }
};
FrameRun frameRunOf(const Symbol& symbol, int frame);

// The placements of `symbol` that stand on frame `to` and not on `from` (entering), and those on
// `from` and not on `to` (leaving), both in drawing order. Costs the placements that start or
// end between the two frames, not those that stay.
void framesChange(const Symbol& symbol, int from, int to, std::vector<std::uint32_t>& leaving,
                  std::vector<std::uint32_t>& entering);

} // namespace rt
