// The root's start-up on frame 1, the logo watch, the tap feedback and the background notice.
#include "shell/RootClip.h"

#include "audio/soundZorviV05.h"
#include "runtime/Runtime.h"
#include "runtime/Sound.h"
#include "runtime/Stage.h"

namespace shell {

// Frames 21 to 61, in steps of ten, belong to the five stories and 81 to the options screen. The
// numbers must follow the scene's timeline.
void rootClip::construct() {
    addFrameScript(1, &rootClip::frame1);
    addFrameScript(21, &rootClip::frame21);
    addFrameScript(31, &rootClip::frame31);
    addFrameScript(41, &rootClip::frame41);
    addFrameScript(51, &rootClip::frame51);
    addFrameScript(61, &rootClip::frame61);
    addFrameScript(81, &rootClip::frame81);
}

void rootClip::frame1() {
    auto& runtime = rt::Runtime::current();
    runtime.setTouchPointMode();
    runtime.application().subscribe(rt::EventType::Deactivate, this, &rootClip::handleDeactivate);
    quitClick = false;
    runtime.application().subscribe(rt::EventType::KeyDown, this, &rootClip::handleKeys);
    quitClip = nullptr;
    runtime.stage().setScaleMode(rt::ScaleMode::ExactFit);
    // Keeps the root on the logo frame; from here onLogoEnterFrame() moves it on, not the root's
    // own playback.
    stop();
    subscribe(rt::EventType::EnterFrame, this, &rootClip::onLogoEnterFrame);
    curPt = {0, 0};
    touchUtilise = false;
    mouseUtilise = false;
    // On the root itself, so every tap and click inside the app reaches them.
    subscribe(rt::EventType::TouchTap, this, &rootClip::onBeginTouchPad);
    subscribe(rt::EventType::Click, this, &rootClip::onClickTouchPad);
}

// Polls once per frame until the logo clip's own timeline reaches the label "stop_logo". A missing
// logo clip or another label just means waiting for the next frame.
void rootClip::onLogoEnterFrame(rt::Event&) {
    const rt::Clip* logo = findClip("logoClip");
    if (!logo || logo->currentLabel() != "stop_logo")
        return;
    gotoAndStop("mainMenu");
    soundZorviV05::playjingle();
    // Ends the watch after its single use, so it cannot send the root back to the menu or start
    // the jingle again later.
    unsubscribe(rt::EventType::EnterFrame, this, &rootClip::onLogoEnterFrame);
}

void rootClip::onBeginTouchPad(rt::TouchEvent& e) {
    rt::Runtime::current().debug("touch");
    const rt::DisplayObject* space = parent() ? parent() : this;
    curPt = space->globalToLocal({e.stageX, e.stageY});
    touchUtilise = true;
    onClickBeginTouchPad();
}

void rootClip::onClickTouchPad(rt::PointerEvent&) {
    rt::Runtime::current().debug("mouse fonction");
    mouseUtilise = true;
    onClickBeginTouchPad();
}

// Common end of the tap and click handlers, each of which sets its flag first. A tap wins and uses
// the stored curPt; a click alone uses the pointer position. Clearing both flags keeps a handled
// tap from deciding where a later click is shown.
void rootClip::onClickBeginTouchPad() {
    rt::Clip* touchPad = findClip("touchPad");
    if (!touchPad)
        return;
    if (touchUtilise) {
        touchPad->setPosition(curPt.x, curPt.y);
        // Jumping to frame 2 restarts the feedback even when the previous one is still running.
        touchPad->gotoAndPlay(2);
        touchUtilise = false;
        mouseUtilise = false;
    } else if (mouseUtilise) {
        rt::Runtime::current().debug("mouse sorti");
        // The pointer position is in global coordinates, while touchPad is placed in the root's
        // own space.
        const rt::Point at = globalToLocal(rt::Runtime::current().pointerPosition());
        touchPad->setPosition(at.x, at.y);
        touchPad->gotoAndPlay(2);
        touchUtilise = false;
        mouseUtilise = false;
    }
}

// Silences everything when the app goes to the background; the timeline stays where it is, and no
// sound is restarted from here.
void rootClip::handleDeactivate(rt::Event&) {
    rt::stopAllSounds();
}

} // namespace shell
