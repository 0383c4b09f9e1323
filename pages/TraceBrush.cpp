// The trace brush's exact geometry, the probe that follows the pointer, and the checkpoints.
#include "pages/TraceBrush.h"

#include "pages/DropTest.h"
#include "pages/Listen.h"

#include "runtime/Runtime.h"

#include <cmath>

namespace pages {

void TraceBrush::setUp(rt::Clip& page, rt::Clip& masked, rt::Clip& probe) {
    page_ = &page;
    probe_ = &probe;
    mouseclick = 0;
    circleRadius = 30;
    circleStep = 15;
    maskClip = rt::Shape::create();
    masked.setMask(maskClip);
    // Above every child, but it must never swallow a touch meant for a hotspot.
    maskClip->setMouseEnabled(false);
    page.addChild(maskClip);
    lastMouseX = 0;
    lastMouseY = 0;
}

rt::Point TraceBrush::pagePoint(const rt::PointerEvent& e) const {
    return page_->globalToLocal({e.stageX, e.stageY});
}

void TraceBrush::press(const rt::PointerEvent& e) {
    const rt::Point p = pagePoint(e);
    const rt::Point inProbeParent =
        probe_->parent() ? probe_->parent()->globalToLocal({e.stageX, e.stageY}) : p;
    probe_->setX(inProbeParent.x);
    probe_->setY(inProbeParent.y);
    probe_->startDrag(true);
    mouseclick = 1;
    lastMouseX = p.x;
    lastMouseY = p.y;
    rt::Runtime::current().debug("down");
}

void TraceBrush::move(const rt::PointerEvent& e) {
    if (mouseclick != 1)
        return;
    const rt::Point p = pagePoint(e);
    const double dx = p.x - lastMouseX;
    const double dy = p.y - lastMouseY;
    const double d = std::sqrt(dx * dx + dy * dy);
    const double q = d / circleStep;
    if (q < 1)
        return; // short moves add up until the pointer is a full step from the last disc
    const int n = static_cast<int>(std::floor(q));
    const double ux = dx * circleStep / d;
    const double uy = dy * circleStep / d;
    auto& graphics = maskClip->graphics();
    graphics.beginFill(0x000000, 1);
    for (int k = 0; k < n; ++k) {
        lastMouseX += ux;
        lastMouseY += uy;
        graphics.drawCircle(lastMouseX, lastMouseY, circleRadius);
    }
    graphics.endFill();
}

void TraceBrush::release(const rt::PointerEvent&) {
    mouseclick = 0;
    probe_->stopDrag();
}

void TraceBrush::endStrokeOnReleaseAnywhere() {
    listen(rt::Runtime::current().stage(), rt::EventType::MouseUp, *page_, this,
           &TraceBrush::onStageRelease);
}

void TraceBrush::onStageRelease(rt::PointerEvent& e) {
    // Only a stroke still open: a left page must not end the drag of the page now shown.
    if (mouseclick == 1)
        release(e);
}

TraceCheckpoints::TraceCheckpoints() = default;
TraceCheckpoints::~TraceCheckpoints() = default;

void TraceCheckpoints::subscribe(rt::Clip& page, const rt::Clip& probe,
                                 const std::vector<rt::Clip*>& checkpoints,
                                 std::function<void(int number)> onReached) {
    for (std::size_t k = 0; k < checkpoints.size(); ++k) {
        const int number = static_cast<int>(k) + 1;
        tests_.emplace_back(page, probe, *checkpoints[k],
                            [onReached, number] { onReached(number); });
    }
    for (auto& test : tests_)
        test.subscribe();
}

} // namespace pages
