// The options screen's set-up, and the root's placement of it on frame 81.
#include "shell/OptionScreen.h"

#include "shell/LanguageSelection.h"
#include "shell/RootClip.h"

namespace shell {

void optionClip_48::construct() {
    addFrameScript(1, &optionClip_48::frame1);
}

void optionClip_48::frame1() {
    stop();
    selectLanguage(*this, "texte", langueCourante);
}

void rootClip::frame81() {
    child("optionClip").setY(266);
    child("homeBtn").setY(603);
}

} // namespace shell
