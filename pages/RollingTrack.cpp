// The rolling track's finger down, finger move and rolling check.
#include "pages/RollingTrack.h"

#include "pages/DropTest.h"
#include "pages/Listen.h"

namespace pages {

RollingTrack::RollingTrack(rt::Clip& page, rt::Clip& ball, rt::Clip& sizeClip,
                           const rt::DisplayObject& goal, RollingTrackStyle style, bool& cueFlag,
                           Action onGoal)
    : page_(&page), ball_(&ball), sizeClip_(&sizeClip), goal_(&goal), style_(std::move(style)),
      cueFlag_(&cueFlag), onGoal_(std::move(onGoal)) {}

void RollingTrack::subscribe() {
    listen(*ball_, rt::EventType::TouchBegin, *page_, this, &RollingTrack::onFingerDown);
    listen(*ball_, rt::EventType::TouchMove, *page_, this, &RollingTrack::onFingerMove);
}

// The finger-move handler and a rolling check already running go on after this.
void RollingTrack::unsubscribeFingerDown() {
    unlisten(*ball_, rt::EventType::TouchBegin, this, &RollingTrack::onFingerDown);
}

bool RollingTrack::fingerDownSubscribed() const {
    return listening(*ball_, rt::EventType::TouchBegin, this, &RollingTrack::onFingerDown);
}

// The per-frame subscription is itself the rolling state: it begins at finger down and ends when
// the ball meets the goal, not when the finger lifts.
bool RollingTrack::rolling() const {
    return listening(*page_, rt::EventType::EnterFrame, this, &RollingTrack::onTick);
}

void RollingTrack::onFingerDown(rt::TouchEvent&) {
    // A second subscription adds nothing: the check still runs once per frame.
    listen(*page_, rt::EventType::EnterFrame, *page_, this, &RollingTrack::onTick);
    style_.pickUpSound.start();
}

void RollingTrack::onFingerMove(rt::TouchEvent& e) {
    // Restarting replaces a running drag, so the ball follows the finger that moved last.
    ball_->startTouchDrag(e.touchPointID, false, style_.bounds);
}

void RollingTrack::onTick(rt::Event&) {
    // Size is stepped before the goal test so that the frame reaching the goal still updates the
    // size clip and the cue flag.
    stepSize();
    if (!dropTest(*ball_, *goal_))
        return;
    // Dropped before the action runs, so the goal is reported once per roll; another finger down
    // starts the check again.
    unlisten(*page_, rt::EventType::EnterFrame, this, &RollingTrack::onTick);
    if (onGoal_)
        onGoal_();
}

// Each step whose threshold x has reached is applied in list order, so the last one wins and
// thresholds need to rise. With steps 100 to frame 2 and 200 to frame 3, x = 250 goes to 2, then
// 3; x = 150 stops at 2; x = 90 leaves the current frame alone.
void RollingTrack::stepSize() {
    const double x = ball_->x();
    for (std::size_t k = 0; k < style_.sizeSteps.size(); ++k) {
        const auto& step = style_.sizeSteps[k];
        if (x < step.threshold)
            continue;
        sizeClip_->gotoAndStop(step.frame);
        if (k == style_.cueStep)
            *cueFlag_ = true;
    }
}

} // namespace pages
