// The bonus screen: frame scripts that hold each frame, language selection, home icon.
#include "bonus/BonusScreen.h"

#include "audio/soundZorviV05.h"
#include "runtime/Runtime.h"
#include "shell/LanguageSelection.h"

namespace bonus {

void bonusClip_882::construct() {
    addFrameScript(1, &bonusClip_882::frame1);
    // Each frame holds: only a level page's buttons move the screen.
    for (int frame = 2; frame <= frames; ++frame)
        addFrameScript(frame, [this] { stop(); });
}

void bonusClip_882::frame1() {
    shell::selectLanguage(*this, "texte", langueCourante);
    stop();
    child("iconeHome")
        .subscribe(rt::EventType::TouchTap, this, &bonusClip_882::onTouchTapiconeHome);
}

void bonusClip_882::onTouchTapiconeHome(rt::TouchEvent&) {
    soundZorviV05::playonglets();
    rt::Runtime::current().root().gotoAndStop("mainMenu");
    soundZorviV05::stop(soundZorviV05::stopdebutBonus);
}

} // namespace bonus
