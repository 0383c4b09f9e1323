// The rolling track: a ball that a moving finger slides along a one-unit-high track, whose size
// clip follows its position in steps, and whose per-frame check is its goal test.
#pragma once

#include "pages/CatalogueSound.h"

#include "runtime/Clip.h"
#include "runtime/Events.h"
#include "runtime/Geometry.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace pages {

// The ball shows `frame` of its size clip while its x is at least `threshold`.
struct SizeStep {
    double threshold = 0;
    int frame = 1;
};

struct RollingTrackStyle {
    rt::Rect bounds;                 // the drag bounds, in page coordinates
    std::vector<SizeStep> sizeSteps; // tested in this order; the last passing one wins
    std::size_t cueStep = 0;         // the step whose passing test also sets the cue flag
    CatalogueSound pickUpSound;      // at every finger down on the ball
};

class RollingTrack {
public:
    using Action = std::function<void()>;

    // `cueFlag` is a field of the page (read by its one-time sound cue); `onGoal` runs at the
    // goal test's hit, after the rolling check has unsubscribed itself.
    RollingTrack(rt::Clip& page, rt::Clip& ball, rt::Clip& sizeClip, const rt::DisplayObject& goal,
                 RollingTrackStyle style, bool& cueFlag, Action onGoal);
    RollingTrack(const RollingTrack&) = delete;
    RollingTrack& operator=(const RollingTrack&) = delete;

    // Finger down (subscribes the rolling check, pick-up sound) and finger move (restarts the
    // drag with the moving finger) on the ball.
    void subscribe();
    // The finger down only; moves go on sliding the ball for the rest of the visit.
    void unsubscribeFingerDown();
    bool fingerDownSubscribed() const;
    bool rolling() const; // the rolling check is subscribed

    const RollingTrackStyle& style() const { return style_; }

private:
    void onFingerDown(rt::TouchEvent& e);
    void onFingerMove(rt::TouchEvent& e);
    void onTick(rt::Event& e);
    void stepSize();

    rt::Clip* page_;
    rt::Clip* ball_;
    rt::Clip* sizeClip_;
    const rt::DisplayObject* goal_;
    RollingTrackStyle style_;
    bool* cueFlag_;
    Action onGoal_;
};

} // namespace pages
