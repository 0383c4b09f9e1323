// A symbol's placements sorted by the frames they start and end on, and whether its builds run
// code of the app.
#include "TimelineIndex.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace rt {

namespace {

TimelineIndex& indexOf(const Symbol& symbol) {
    auto& slot = symbol.timelineIndex.index;
    if (slot)
        return *slot;
    auto index = std::make_shared<TimelineIndex>();
    const auto& placements = symbol.children;
    index->byFirst.reserve(placements.size());
    for (std::uint32_t i = 0; i < placements.size(); ++i)
        index->byFirst.push_back({placements[i].firstFrame, placements[i].lastFrame, i});
    index->byLast = index->byFirst;
    // Equal frames in drawing order.
    std::sort(index->byFirst.begin(), index->byFirst.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.placement < b.placement;
    });
    std::sort(index->byLast.begin(), index->byLast.end(), [](const auto& a, const auto& b) {
        return a.last != b.last ? a.last < b.last : a.placement < b.placement;
    });
    slot = std::move(index);
    return *slot;
}

int framesOf(const Symbol& symbol) {
    return symbol.frameCount < 1 ? 1 : symbol.frameCount;
}

bool actionLands(const Symbol& symbol, const FrameAction& action) {
    if (action.kind == FrameAction::Kind::Stop)
        return true;
    if (!action.label.empty())
        return symbol.labels.count(action.label) > 0;
    return action.frame >= 1 && action.frame <= framesOf(symbol);
}

using Span = TimelineIndex::Span;

// The placements standing on `frame` among those whose `key` frame lies in [lo, hi], from spans
// sorted by that frame, in drawing order.
void collect(const std::vector<Span>& sorted, int Span::*key, int lo, int hi, int frame,
             std::vector<std::uint32_t>& into) {
    auto first = std::partition_point(sorted.begin(), sorted.end(),
                                      [&](const Span& s) { return s.*key < lo; });
    for (auto it = first; it != sorted.end() && (*it).*key <= hi; ++it)
        if (it->first <= frame && frame <= it->last)
            into.push_back(it->placement);
    if (!std::is_sorted(into.begin(), into.end())) // they are when all share one frame
        std::sort(into.begin(), into.end());
}

// The frames after which placements start or end (TimelineIndex::changes), from the two
// lists, which are sorted by those frames already: one merge, no sort.
std::vector<int> changeFrames(const TimelineIndex& index) {
    const auto& byFirst = index.byFirst;
    const auto& byLast = index.byLast;
    std::vector<int> changes;
    changes.reserve(byFirst.size() + byLast.size());
    auto add = [&](int frame) {
        if (frame >= 1 && (changes.empty() || changes.back() != frame)) // no frame below 1 is shown
            changes.push_back(frame);
    };
    auto beforeFirst = [](const Span& s) { return s.first > 1 ? s.first - 1 : 0; };
    for (std::size_t f = 0, l = 0; f < byFirst.size() || l < byLast.size();) {
        if (l == byLast.size() || (f < byFirst.size() && beforeFirst(byFirst[f]) < byLast[l].last))
            add(beforeFirst(byFirst[f++]));
        else
            add(byLast[l++].last);
    }
    return changes;
}

} // namespace

bool quietBuild(const SceneData& scene, const Symbol& symbol) {
    TimelineIndex& index = indexOf(symbol);
    using Quiet = TimelineIndex::Quiet;
    if (index.quiet == Quiet::Yes || index.quiet == Quiet::No)
        return index.quiet == Quiet::Yes;
    if (index.quiet == Quiet::Asking)
        return false; // a symbol inside itself: never built whole, never counted quiet
    index.quiet = Quiet::Asking;
    bool quiet = symbol.className.empty() && !symbol.traced;
    for (const auto& [frame, action] : symbol.actions)
        quiet = quiet && actionLands(symbol, action);
    std::vector<bool> placements(symbol.children.size());
    for (std::size_t i = 0; i < symbol.children.size(); ++i) {
        const Symbol* child = scene.symbol(symbol.children[i].symbol);
        placements[i] = child && quietBuild(scene, *child);
        quiet = quiet && placements[i];
    }
    index.quietPlacements = std::move(placements);
    index.quiet = quiet ? Quiet::Yes : Quiet::No;
    return quiet;
}

bool quietPlacement(const SceneData& scene, const Symbol& symbol, std::size_t placement) {
    const TimelineIndex& index = indexOf(symbol);
    if (index.quiet == TimelineIndex::Quiet::Unknown)
        quietBuild(scene, symbol);
    return placement < index.quietPlacements.size() && index.quietPlacements[placement];
}

FrameRun frameRunOf(const Symbol& symbol, int frame) {
    TimelineIndex& index = indexOf(symbol);
    if (!index.changesKnown) {
        index.changes = changeFrames(index);
        index.changesKnown = true;
    }
    const auto& changes = index.changes;
    // The first change at or after `frame` ends the run; the last one before it starts it.
    auto next = std::lower_bound(changes.begin(), changes.end(), frame);
    FrameRun run;
    run.first = next == changes.begin() ? std::numeric_limits<int>::min() : *std::prev(next) + 1;
    run.last = next == changes.end() ? std::numeric_limits<int>::max() : *next;
    return run;
}

void framesChange(const Symbol& symbol, int from, int to, std::vector<std::uint32_t>& leaving,
                  std::vector<std::uint32_t>& entering) {
    leaving.clear();
    entering.clear();
    if (from == to)
        return;
    const TimelineIndex& index = indexOf(symbol);
    // Forwards, those that end in [from, to - 1] leave and those that start in [from + 1, to]
    // come; backwards, those that start in [to + 1, from] leave and those that end in
    // [to, from - 1] come. Each range holds the changes and those that end (or start) on its far
    // side of the other frame.
    const int low = std::min(from, to), high = std::max(from, to);
    if (from < to) {
        collect(index.byLast, &Span::last, low, high - 1, from, leaving);
        collect(index.byFirst, &Span::first, low + 1, high, to, entering);
    } else {
        collect(index.byFirst, &Span::first, low + 1, high, from, leaving);
        collect(index.byLast, &Span::last, low, high - 1, to, entering);
    }
}

} // namespace rt
