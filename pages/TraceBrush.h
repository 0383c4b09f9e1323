// The trace brush, probe and checkpoints of the tracing pages: the primary pointer paints discs
// along its path into a mask shape, the probe follows it, checkpoints count once each.
#pragma once

#include "runtime/Clip.h"
#include "runtime/Events.h"
#include "runtime/Shape.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace pages {

class HoverTest;

class TraceBrush {
public:
    // The brush state, as the tracing pages keep it.
    double mouseclick = 0;    // 1 from a press to the next release
    double circleRadius = 30; // radius of each disc
    double circleStep = 15;   // distance between consecutive disc centres
    double lastMouseX = 0;    // the press point, then the centre of the last disc painted
    double lastMouseY = 0;
    std::shared_ptr<rt::Shape> maskClip; // in page coordinates, never cleared

    // Brush set-up: flag 0, radius 30, step 15, a new empty shape made the mask of `masked` and
    // added above every child of the page (taking no touches), last point (0, 0).
    void setUp(rt::Clip& page, rt::Clip& masked, rt::Clip& probe);

    // Press: the probe goes to the pointer and follows it, the stroke starts there; nothing is
    // painted.
    void press(const rt::PointerEvent& e);
    // Move while pressed: floor(d / step) discs, one fill, the remainder carried to the next move.
    void move(const rt::PointerEvent& e);
    // Release: the stroke ends, the probe stays where it is.
    void release(const rt::PointerEvent& e);
    // Also ends the stroke on a release the page does not hear (off its content), so the brush
    // never goes on painting under a pointer that is no longer pressed.
    void endStrokeOnReleaseAnywhere();

private:
    void onStageRelease(rt::PointerEvent& e);
    rt::Point pagePoint(const rt::PointerEvent& e) const;

    rt::Clip* page_ = nullptr;
    rt::Clip* probe_ = nullptr;
};

// One hover test of the probe per checkpoint, subscribed in the given order; each counts once,
// in any order, pressed or not. `onReached` gets the checkpoint's number, from 1.
class TraceCheckpoints {
public:
    TraceCheckpoints();
    ~TraceCheckpoints();
    void subscribe(rt::Clip& page, const rt::Clip& probe, const std::vector<rt::Clip*>& checkpoints,
                   std::function<void(int number)> onReached);

private:
    std::deque<HoverTest> tests_;
};

} // namespace pages
