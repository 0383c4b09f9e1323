// The base of the two tracing pages: the brush, the checkpoint counter and the success delay,
// with the page's own pointer handlers and its numbered checkpoints subscribed in one call each.
#pragma once

#include "pages/StoryPage.h"
#include "pages/TraceBrush.h"

#include "runtime/Clip.h"
#include "runtime/Events.h"
#include "runtime/Timer.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pages {

class TracingPage : public StoryPage {
public:
    // mouseclickPage<P>, circleRadiusPage<P>, circleStepPage<P>, lastMouseXPage<P>,
    // lastMouseYPage<P> and the mask shape zorviMaskClip.
    TraceBrush brush;
    int i = 0;                               // checkpoints reached
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    using StoryPage::StoryPage;

    // The page's press, move and release handlers, heard on the page itself; the stroke also
    // ends at a release off the page's content.
    template <class T>
    void subscribeStrokes(void (T::*onDown)(rt::PointerEvent&),
                          void (T::*onMove)(rt::PointerEvent&),
                          void (T::*onUp)(rt::PointerEvent&)) {
        T* self = static_cast<T*>(this);
        subscribe(rt::EventType::MouseDown, self, onDown);
        subscribe(rt::EventType::MouseMove, self, onMove);
        subscribe(rt::EventType::MouseUp, self, onUp);
        brush.endStrokeOnReleaseAnywhere();
    }

    // The checkpoints named by `format` ("colision%02d") from 1 to `count`, tested by the probe
    // in number order; `onReached` gets the number of each at its first overlap.
    void subscribeCheckpoints(const rt::Clip& probe, const char* format, int count,
                              std::function<void(int number)> onReached) {
        std::vector<rt::Clip*> clips;
        for (int n = 1; n <= count; ++n) {
            char name[64];
            std::snprintf(name, sizeof name, format, n);
            clips.push_back(&child(name));
        }
        checkpoints_.subscribe(*this, probe, clips, std::move(onReached));
    }

private:
    TraceCheckpoints checkpoints_;
};

} // namespace pages
