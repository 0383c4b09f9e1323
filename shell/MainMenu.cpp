// The main menu's set-up and handlers.
#include "shell/MainMenu.h"

#include "audio/soundZorviV05.h"
#include "runtime/Runtime.h"
#include "shell/LanguageSelection.h"

#include <algorithm>

namespace shell {

namespace {
// Reacts as the finger lands, without waiting for it to lift.
constexpr rt::EventType fingerDown = rt::EventType::TouchBegin;
}

void mainMenuClip_16::construct() {
    addFrameScript(1, &mainMenuClip_16::frame1);
}

void mainMenuClip_16::frame1() {
    rt::Runtime::current().setTouchPointMode();
    selectLanguage(*this, "texte", langueCourante);
    // The root starts the jingle when it leaves the logo for this menu, so the first title touch
    // has to take the branch that stops it.
    secondTitre = false;
    // ACTzorvi only receives the touch; its handler plays the separate child "zorvi". The other
    // four characters are both touch target and animation.
    child("ACTzorvi").subscribe(fingerDown, this, &mainMenuClip_16::onContinueTapZorvi);
    child("titre").subscribe(fingerDown, this, &mainMenuClip_16::onContinueTapTitre);
    child("ecureuilAnim").subscribe(fingerDown, this, &mainMenuClip_16::onContinueTapecureuil);
    child("lapinAnim").subscribe(fingerDown, this, &mainMenuClip_16::onContinueTaplapin);
    child("cochonAnim").subscribe(fingerDown, this, &mainMenuClip_16::onContinueTapcochon);
    child("renardAnim").subscribe(fingerDown, this, &mainMenuClip_16::onContinueTaprenard);
    child("Histoire001").subscribe(fingerDown, this, &mainMenuClip_16::onTouchTapHistoire001);
    child("Histoire002").subscribe(fingerDown, this, &mainMenuClip_16::onTouchTapHistoire002);
    child("Histoire003").subscribe(fingerDown, this, &mainMenuClip_16::onTouchTapHistoire003);
    child("Histoire004").subscribe(fingerDown, this, &mainMenuClip_16::onTouchTapHistoire004);
    child("Histoire005").subscribe(fingerDown, this, &mainMenuClip_16::onTouchTapHistoire005);
    child("Bonus").subscribe(rt::EventType::Click, this, &mainMenuClip_16::onTouchTapBonus);
}

// Restarts all eight texts, the hidden ones too, so this code needs no knowledge of which language
// is visible. A missing text child would matter here just as it does in selectLanguage().
void mainMenuClip_16::replayTitle() {
    for (std::string_view suffix : languageSuffixes)
        child(std::string("texte") + std::string(suffix)).gotoAndPlay(2);
    child("starWin").gotoAndPlay(2);
}

// Each touch flips secondTitre and replays the title. From false, the first touch stops the jingle
// and sets true; the second starts it and sets false. A jingle that ends by itself sets true
// through ecoutestopjingle(), so the next touch starts it again instead of stopping silence.
void mainMenuClip_16::onContinueTapTitre(rt::TouchEvent&) {
    if (secondTitre) {
        soundZorviV05::playjingle();
        secondTitre = false;
        replayTitle();
        // Read after playjingle() so that the subscription goes to the channel current after the
        // start. With no channel there is no end to wait for, and only another touch changes
        // secondTitre.
        if (auto jingle = soundZorviV05::stopjingle) {
            jingle->subscribe(rt::EventType::SoundComplete, this,
                              &mainMenuClip_16::ecoutestopjingle);
            // Several playbacks can be listed at once: start A, stop it, start B, and the list
            // holds A and B. When B ends, neither plays, so ecoutestopjingle() drops both.
            awaitedJingles_.push_back(std::move(jingle));
        }
    } else {
        soundZorviV05::stop(soundZorviV05::stopjingle);
        secondTitre = true;
        replayTitle();
    }
}

// The end notice does not name its channel: the ended playback is the awaited one that no
// longer plays (a stopped one never ends, so dropping its subscription changes nothing).
void mainMenuClip_16::ecoutestopjingle(rt::Event&) {
    secondTitre = true;
    std::erase_if(awaitedJingles_, [this](const std::shared_ptr<rt::SoundChannel>& channel) {
        if (channel->playing())
            return false;
        // Done while the list still holds the channel, since erasing the entry gives up this
        // clip's reference to it.
        channel->unsubscribe(rt::EventType::SoundComplete, this,
                             &mainMenuClip_16::ecoutestopjingle);
        return true;
    });
}

void mainMenuClip_16::onContinueTapZorvi(rt::TouchEvent&) {
    child("zorvi").play();
}
void mainMenuClip_16::onContinueTapecureuil(rt::TouchEvent&) {
    child("ecureuilAnim").play();
}
void mainMenuClip_16::onContinueTaplapin(rt::TouchEvent&) {
    child("lapinAnim").play();
}
void mainMenuClip_16::onContinueTapcochon(rt::TouchEvent&) {
    child("cochonAnim").play();
}
void mainMenuClip_16::onContinueTaprenard(rt::TouchEvent&) {
    child("renardAnim").play();
}

// Shared by the five story buttons. The root's jump may take this menu off the screen, and the two
// sound calls after it use none of the menu's members.
void mainMenuClip_16::openStory(std::string_view label) {
    rt::Runtime::current().root().gotoAndStop(label);
    soundZorviV05::playdebutChapitre();
    soundZorviV05::stop(soundZorviV05::stopjingle);
}

void mainMenuClip_16::onTouchTapHistoire001(rt::TouchEvent&) {
    openStory("histoire001");
}
void mainMenuClip_16::onTouchTapHistoire002(rt::TouchEvent&) {
    openStory("histoire002");
}
void mainMenuClip_16::onTouchTapHistoire003(rt::TouchEvent&) {
    openStory("histoire003");
}
void mainMenuClip_16::onTouchTapHistoire004(rt::TouchEvent&) {
    openStory("histoire004");
}
void mainMenuClip_16::onTouchTapHistoire005(rt::TouchEvent&) {
    openStory("histoire005");
}

// Follows the same order as openStory(), but jumps by frame number instead of label. The root
// registers no script for frame 71, so moving the bonus screen on the timeline means changing this
// number as well.
void mainMenuClip_16::onTouchTapBonus(rt::PointerEvent&) {
    rt::Runtime::current().root().gotoAndStop(71);
    soundZorviV05::playdebutBonus();
    soundZorviV05::stop(soundZorviV05::stopjingle);
}

} // namespace shell
