// The main menu: the title that toggles the jingle, the five characters, the story buttons
// (on finger down) and the bonus button (on a completed click).
#pragma once

#include "runtime/Clip.h"
#include "runtime/Events.h"
#include "runtime/Sound.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

class mainMenuClip_16 : public rt::Clip {
public:
    std::string langueCourante;
    // True when the next title touch starts the jingle, false when it stops it.
    bool secondTitre = false;

    void onContinueTapTitre(rt::TouchEvent& e);
    void ecoutestopjingle(rt::Event& e);
    void onContinueTapZorvi(rt::TouchEvent& e);
    void onContinueTapecureuil(rt::TouchEvent& e);
    void onContinueTaplapin(rt::TouchEvent& e);
    void onContinueTapcochon(rt::TouchEvent& e);
    void onContinueTaprenard(rt::TouchEvent& e);
    void onTouchTapHistoire001(rt::TouchEvent& e);
    void onTouchTapHistoire002(rt::TouchEvent& e);
    void onTouchTapHistoire003(rt::TouchEvent& e);
    void onTouchTapHistoire004(rt::TouchEvent& e);
    void onTouchTapHistoire005(rt::TouchEvent& e);
    void onTouchTapBonus(rt::PointerEvent& e);

protected:
    void construct() override;

private:
    void frame1();
    void replayTitle();
    void openStory(std::string_view label);
    // Jingle playbacks started by the title whose end is still awaited.
    std::vector<std::shared_ptr<rt::SoundChannel>> awaitedJingles_;
};

} // namespace shell
