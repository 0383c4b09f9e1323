// The children a timeline builds and removes: where a new one goes among the clip's children,
// and the batches that settle many of them in one pass where no code of the app can look.
#include "TimelineState.h"

#include "Shape.h"
#include "TimelineIndex.h"

#include <algorithm>
#include <typeinfo>

namespace rt {

namespace {

// The runtime's own objects, whose stage hooks do nothing: removing a tree of them runs no code
// of the app. Any other class may have hooks of its own.
bool hooksDoNothing(const DisplayObject& o) {
    const std::type_info& type = typeid(o);
    if (type != typeid(Clip) && type != typeid(Shape) && type != typeid(DisplayObject))
        return false;
    for (const auto& c : o.children())
        if (!hooksDoNothing(*c))
            return false;
    return true;
}

// Orders a clip's built children by placement.
template <class Built>
bool byPlacement(const Built& b, std::uint32_t placement) {
    return b.placement < placement;
}

} // namespace

std::shared_ptr<Clip> TimelineBuilder::makeChild(Clip& parent, std::uint32_t index) {
    const Placement& p = parent.symbol().children[index];
    auto child = create(parent.timeline_->scene, p.symbol);
    child->setName(p.name);
    child->setPosition(p.x, p.y);
    child->setScaleX(p.scaleX);
    child->setScaleY(p.scaleY);
    child->setAlpha(p.alpha);
    child->setVisible(p.visible);
    child->setMouseEnabled(p.mouseEnabled);
    child->setMouseChildren(p.mouseChildren);
    return child;
}

void TimelineBuilder::noteBuilt(Clip& parent, std::uint32_t placement,
                                const std::shared_ptr<DisplayObject>& child) {
    auto& state = *parent.timeline_;
    auto& built = state.built;
    Clip::TimelineState::Built b{placement, ++state.builds, child};
    if (built.empty() || built.back().placement < placement) // a frame built bottom first
        built.push_back(std::move(b));
    else
        built.insert(std::lower_bound(built.begin(), built.end(), placement,
                                      byPlacement<Clip::TimelineState::Built>),
                     std::move(b));
}

void TimelineBuilder::buildPlacement(Clip& parent, std::uint32_t index, int insertAt) {
    auto child = makeChild(parent, index);
    parent.addChildAt(child, insertAt);
    noteBuilt(parent, index, child);
    finish(*child);
}

// Just below the lowest child of a later placement, else just above the highest child of an
// earlier one, else below whatever code added. Placements whose child code took away count
// for nothing.
int TimelineBuilder::insertIndexFor(const Clip& parent, std::uint32_t placement) {
    int above = -1, below = -1;
    for (const auto& b : parent.timeline_->built) {
        auto c = b.child.lock();
        if (!c || c->parent() != &parent)
            continue;
        int at = parent.getChildIndex(*c);
        if (b.placement > placement && (above < 0 || at < above))
            above = at;
        if (b.placement < placement && at > below)
            below = at;
    }
    if (above >= 0)
        return above;
    if (below >= 0)
        return below + 1;
    return 0;
}

bool TimelineBuilder::buildEntering(Clip& clip, const Placements& entering, std::uint64_t mine) {
    const SceneData& scene = *clip.timeline_->scene;
    for (std::size_t i = 0; i < entering.size();) {
        std::size_t end = i;
        while (end < entering.size() && quietPlacement(scene, clip.symbol(), entering[end]))
            ++end;
        if (end > i) {
            buildQuietly(clip, std::span(entering).subspan(i, end - i));
            i = end;
            continue;
        }
        // Its build may run the app's code, which may read or change the clip's children.
        buildPlacement(clip, entering[i], insertIndexFor(clip, entering[i]));
        if (clip.timeline_->gotoCount != mine)
            return false;
        ++i;
    }
    return true;
}

void TimelineBuilder::buildQuietly(Clip& parent, std::span<const std::uint32_t> run) {
    auto& state = *parent.timeline_;
    // Built one after the other, the first of a run would go just below the lowest child of a
    // later placement; later ones of the run go there too (just above the earlier ones), and
    // those past every timeline child go just above the highest, one above the other. So each
    // slot is found from the children as they stand now, and the slots come in order: the
    // lowest index among later placements only grows as the placement does.
    std::vector<std::uint32_t> placements; // timeline children in the clip, by placement
    std::vector<int> lowestFrom;           // the lowest index from this one on
    int highest = -1;
    for (const auto& b : state.built) {
        auto c = b.child.lock();
        if (!c || c->parent() != &parent)
            continue;
        placements.push_back(b.placement);
        lowestFrom.push_back(parent.getChildIndex(*c));
        highest = std::max(highest, lowestFrom.back());
    }
    for (std::size_t k = lowestFrom.size(); k-- > 1;)
        lowestFrom[k - 1] = std::min(lowestFrom[k - 1], lowestFrom[k]);

    // Room for all of them first, so that settling the slots (also when a build throws) cannot
    // fail.
    struct Batch {
        Clip& parent;
        std::vector<DisplayObject::Adopted> adopted; // in build order
        std::vector<Clip::TimelineState::Built> built;
        ~Batch() {
            parent.placeAdopted(adopted);
            // Both lists by placement: merge from the top down.
            auto& all = parent.timeline_->built;
            std::size_t from = all.size(), to = all.size() + built.size();
            all.resize(to);
            for (std::size_t k = built.size(); k > 0;) {
                if (from > 0 && all[from - 1].placement > built[k - 1].placement)
                    all[--to] = std::move(all[--from]);
                else
                    all[--to] = std::move(built[--k]);
            }
        }
    } batch{parent, {}, {}};
    batch.adopted.reserve(run.size());
    batch.built.reserve(run.size());
    state.built.reserve(state.built.size() + run.size());
    parent.reserveChildren(run.size());

    std::size_t next = 0; // the first timeline child of a later placement
    for (std::uint32_t index : run) {
        while (next < placements.size() && placements[next] < index)
            ++next;
        const int slot = next < placements.size() ? lowestFrom[next] : highest + 1;
        auto child = makeChild(parent, index);
        batch.adopted.push_back({slot, child});
        parent.adopt(child);
        batch.built.push_back({index, ++state.builds, child});
        finish(*child);
    }
}

std::vector<std::shared_ptr<DisplayObject>> TimelineBuilder::takeLeaving(Clip& clip,
                                                                         const Placements* known) {
    auto& built = clip.timeline_->built;
    std::vector<std::pair<std::uint64_t, std::shared_ptr<DisplayObject>>> leaving;
    auto take = [&](Clip::TimelineState::Built& b) {
        if (auto c = b.child.lock(); c && c->parent() == &clip)
            leaving.emplace_back(b.order, std::move(c));
        b.order = 0; // gone; builds count from 1
    };
    if (known) {
        if (known->empty())
            return {};
        auto at = built.begin();
        for (std::uint32_t placement : *known) { // in placement order, as `built`
            at = std::lower_bound(at, built.end(), placement,
                                  byPlacement<Clip::TimelineState::Built>);
            if (at != built.end() && at->placement == placement)
                take(*at);
        }
    } else {
        const auto& placements = clip.symbol().children;
        for (auto& b : built)
            if (!standsOn(placements[b.placement], clip.currentFrame()))
                take(b);
    }
    std::erase_if(built, [](const auto& b) { return b.order == 0; });
    auto byOrder = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(leaving.begin(), leaving.end(), byOrder))
        std::sort(leaving.begin(), leaving.end(), byOrder);
    std::vector<std::shared_ptr<DisplayObject>> children;
    children.reserve(leaving.size());
    for (auto& [order, c] : leaving)
        children.push_back(std::move(c));
    return children;
}

void TimelineBuilder::removeLeaving(Clip& clip,
                                    const std::vector<std::shared_ptr<DisplayObject>>& leaving) {
    if (leaving.empty())
        return; // finding whether the clip is on the stage walks up the tree
    // Children whose removal runs no code of the app give up their slots together; before one
    // whose stage hooks may run, the slots are settled, so that its hooks see the clip's
    // children as removing them one by one would have left them.
    struct Batch {
        Clip& clip;
        bool released = false;
        void settle() {
            if (released)
                clip.dropReleased();
            released = false;
        }
        ~Batch() { settle(); }
    } batch{clip};
    bool onStage = clip.onStage(); // only a hook can change it
    for (const auto& c : leaving) {
        if (c->parent() != &clip)
            continue; // a hook of an earlier one took it away
        if (!onStage || hooksDoNothing(*c)) {
            clip.release(*c);
            batch.released = true;
            continue;
        }
        batch.settle();
        clip.removeChild(*c);
        onStage = clip.onStage();
    }
}

} // namespace rt
