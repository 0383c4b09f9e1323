// The quit dialog's set-up. The main root drives its yes and no buttons on finger down; the
// tap reaction here only gets to run if the dialog is still on the stage when the finger lifts.
#include "shell/QuitDialogClip.h"

#include "audio/soundZorvi.h"
#include "runtime/Runtime.h"
#include "shell/LanguageSelection.h"

namespace shell {

void quit_1::construct() {
    addFrameScript(1, &quit_1::frame1);
}

void quit_1::frame1() {
    stop();
    rt::Runtime::current().setTouchPointMode();
    selectLanguage(*this, "texte", langueCourante);
    child("ACTnon").subscribe(rt::EventType::TouchTap, this, &quit_1::onTouchTapACTnon);
}

void quit_1::onTouchTapACTnon(rt::TouchEvent&) {
    child("non").gotoAndPlay(2);
    soundZorvi::playonglets();
}

} // namespace shell
