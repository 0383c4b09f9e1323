// The clock and the frame loop: frames at exact times, timers and sound ends between them.
//
// One displayed frame, in this order:
//   1. loads that finished complete (Complete events on their loaders);
//   2. playing clips on the stage advance one frame, in tree order, parents before children,
//      building and removing children and running the scripts of the frames they enter; a clip
//      built during this step waits for the next frame to advance;
//   3. the per-frame tick (EnterFrame) reaches every subscriber in subscription order, on the
//      stage or not.
// Frame k is shown at floor(k * 1e6 / frameRate) microseconds. Timers and sound ends fire at
// their own times between frames, in time order, ties in the order they were started; one
// due at the very time of a frame fires before that frame. Once the app has ended, none of
// them runs.
#include "RuntimeState.h"
#include "Stage.h"
#include "TimelineState.h"

namespace rt {

namespace {

// Playing clips with somewhere to go, in tree order (parents before children, earlier siblings
// first); subtrees without any are skipped, and so are the children of a playing clip that
// holds none below it.
void collectPlaying(DisplayObject& o, std::vector<std::shared_ptr<Clip>>& out) {
    for (const auto& child : o.children()) {
        if (!child->holdsAdvancingClips())
            continue;
        if (child->isAdvancingClip()) // only clips advance
            out.push_back(std::static_pointer_cast<Clip>(child));
        if (child->holdsAdvancingChildren())
            collectPlaying(*child, out);
    }
}

bool isUnder(const DisplayObject& o, const DisplayObject& top) {
    const DisplayObject* p = &o;
    while (p->parent())
        p = p->parent();
    return p == &top;
}

} // namespace

std::int64_t Runtime::nextFrameUs() const {
    const std::int64_t rate = stage_->frameRate() > 0 ? stage_->frameRate() : 30;
    return (frameCount_ + 1) * 1000000 / rate;
}

void Runtime::advanceTo(std::int64_t timeUs) {
    CallGuard guard(*impl_);
    {
        // Once the app has ended nothing of it runs any more: no timer, sound end or frame.
        while (!exited_) {
            const std::int64_t frameAt = nextFrameUs();
            auto dueAt = impl_->nextDueUs();
            if (dueAt && *dueAt <= frameAt && *dueAt <= timeUs) {
                DueEvent e = impl_->popDue();
                nowUs_ = std::max(nowUs_, e.timeUs);
                Impl::fireDue(*this, e);
                continue;
            }
            if (frameAt > timeUs)
                break;
            nowUs_ = frameAt;
            ++frameCount_;
            runFrame();
        }
        if (timeUs > nowUs_)
            nowUs_ = timeUs;
    }
}

void Runtime::runFrame() {
    Impl::completeLoads(*this);
    Impl::advancePlayheads(*this);
    dispatchTick(*this);
    dropDragsOffStage(*this);
}

void Runtime::Impl::advancePlayheads(Runtime& runtime) {
    auto& list = runtime.state()->advancing;
    list.clear();
    collectPlaying(runtime.stage(), list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        Clip& clip = *list[i];
        // An earlier clip's script may have stopped this one or taken it off the stage.
        if (!clip.isPlaying() || !isUnder(clip, runtime.stage()))
            continue;
        int next = clip.currentFrame() < clip.totalFrames() ? clip.currentFrame() + 1 : 1;
        TimelineBuilder::gotoFrame(clip, next);
    }
    list.clear();
}

void Runtime::deliverLater() {
    if (impl_->callDepth > 0)
        return;
    CallGuard guard(*impl_);
    while (auto at = impl_->nextDueUs()) {
        if (exited_)
            break;
        if (*at > nowUs_)
            break;
        DueEvent e = impl_->popDue();
        Impl::fireDue(*this, e);
    }
}

} // namespace rt
