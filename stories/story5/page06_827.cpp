// Story 5 page 6: three one-shot present openings, each with its own hotspot swap, toy, sub-bubble
// and line of narration in the shown language; the chapter ends at the delay's end.
#include "stories/story5/page06_827.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"
#include "shell/LanguageSelection.h"

#include <string>

namespace {
// Runs a page on which three presents are opened by touch. Each touch handler supplies a row of
// clip names and a sound to one shared routine, which changes the scene, sets the owner's flag,
// removes the handler and shows the owner's line in the current language. A tick handler waits for
// the three flags, then starts the delay that ends in the chapter's closing sound. Clip names are
// built from this base, an owner and a language suffix, so the spellings in the rows must match
// the scene.
const std::string narration = "textePage06";
// These spellings must equal the `ownerTitle` values in the rows below. Set-up uses them to hide
// the lines that the openings later show, so an owner absent here would have its line left
// unhidden.
const char* const owners[] = {"Zorvi", "Lapin", "Cochon"};
} // namespace

void page06_827::construct() {
    addFrameScript(1, &page06_827::frame1);
}

void page06_827::frame1() {
    // The lines of every language start hidden; the language selection that follows shows one
    // narration clip, and each opening shows one line of it.
    for (std::string_view suffix : shell::languageSuffixes)
        for (const char* owner : owners)
            child(narration + std::string(suffix))
                .child("texte" + std::string(owner) + std::string(suffix))
                .setVisible(false);
    beginSetUp();
    // Reset before the touch and tick subscriptions, as three flags left true would end the
    // chapter on the first tick.
    amis1Trouver = amis2Trouver = amis3Trouver = false;
    timerStarWin = pages::createSuccessDelay(600);
    // A dotted name reaches a clip inside another: here the three sub-bubbles within
    // `bullePage06`.
    hide({"bullePage06.bulleZorvi", "bullePage06.bulleCochon", "bullePage06.bulleLapin"});
    hide({"ACTzorvi02Page06", "ACTlapin02Page06", "ACTcochon02Page06"});
    hide({"ACTvoiturePage06", "ACTcerfVolantPage06", "ACTpoupeePage06"});
    child("cadeauZorviPage06")
        .subscribe(rt::EventType::TouchBegin, this, &page06_827::onTouchBeginamis1);
    child("cadeauLapinPage06")
        .subscribe(rt::EventType::TouchBegin, this, &page06_827::onTouchBeginamis2);
    child("cadeauCochonPage06")
        .subscribe(rt::EventType::TouchBegin, this, &page06_827::onTouchBeginamis3);
    subscribeTick(&page06_827::enterFrameArrowPage06);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage06", CATALOGUE_SOUND(zorviRire)},
                                  {"ACTzorvi02Page06", CATALOGUE_SOUND(zorviContent)},
                                  {"ACTcochonPage06", CATALOGUE_SOUND(cochonRire)},
                                  {"ACTcochon02Page06", CATALOGUE_SOUND(cochonContent)},
                                  {"ACTlapinPage06", CATALOGUE_SOUND(lapinRire)},
                                  {"ACTlapin02Page06", CATALOGUE_SOUND(lapinContent)},
                                  {"ACTsapinPage06", CATALOGUE_SOUND(sapin)},
                                  {"ACTetoilePage06", CATALOGUE_SOUND(etoile)},
                                  {"ACTvoiturePage06", CATALOGUE_SOUND(voiture)},
                                  {"ACTcerfVolantPage06", CATALOGUE_SOUND(cerfVolant)},
                                  {"ACTpoupeePage06", CATALOGUE_SOUND(poupee)},
                              });
}

// Passes its own address along with its row, because the shared routine must unsubscribe exactly
// the handler that was subscribed on this present.
void page06_827::onTouchBeginamis1(rt::TouchEvent&) {
    open({"cadeauZorviPage06", "zorvi", "Zorvi", "ACTcerfVolantPage06",
          &soundZorviV05::playouvrir01},
         amis1Trouver, &page06_827::onTouchBeginamis1);
}

void page06_827::onTouchBeginamis2(rt::TouchEvent&) {
    open({"cadeauLapinPage06", "lapin", "Lapin", "ACTpoupeePage06", &soundZorviV05::playouvrir02},
         amis2Trouver, &page06_827::onTouchBeginamis2);
}

void page06_827::onTouchBeginamis3(rt::TouchEvent&) {
    open({"cadeauCochonPage06", "cochon", "Cochon", "ACTvoiturePage06",
          &soundZorviV05::playouvrir03},
         amis3Trouver, &page06_827::onTouchBeginamis3);
}

// Builds the clip names from the two spellings of the owner. For the rabbit, "lapin" gives
// lapinPage06, ACTlapin02Page06 and ACTlapinPage06, while "Lapin" gives bulleLapin and the
// narration line. The flag comes in by reference, so the caller chooses which page member is set.
void page06_827::open(const Opening& o, bool& flag, void (page06_827::*handler)(rt::TouchEvent&)) {
    // Copied from views into strings so that the names can be joined with `+`.
    const std::string owner(o.owner);
    const std::string title(o.ownerTitle);
    child(owner + "Page06").gotoAndStop(2);
    child(o.present).gotoAndStop(2);
    child("ACT" + owner + "02Page06").setVisible(true);
    child("ACT" + owner + "Page06").setVisible(false);
    child(o.toy).setVisible(true);
    bubble().child("bulle" + title).setVisible(true);
    // Every opening sends the bubble to frame 2, so the second and third repeat a frame already
    // set; what they add is their own sub-bubble.
    bubble().gotoAndStop(2);
    // Nothing is decided here about the page being complete; the tick handler reads the flag
    // later.
    flag = true;
    // Each present opens once per visit.
    child(o.present).unsubscribe(rt::EventType::TouchBegin, this, handler);
    o.sound();
    // Only the clip the language selection shows moves; the lines shown before stay shown.
    const std::string suffix(shell::languageSuffix(langueCourante));
    // The suffix is used twice, for the narration clip and for the line inside it. Both must come
    // from the same language, or the line would be looked up in a clip that does not hold it.
    auto& shown = child(narration + suffix);
    shown.gotoAndStop(2);
    shown.child("texte" + title + suffix).setVisible(true);
}

void page06_827::enterFrameArrowPage06(rt::Event&) {
    // The presents may be opened in any order; with one still closed, the handler returns and
    // waits for another tick.
    if (!(amis1Trouver && amis2Trouver && amis3Trouver))
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page06_827::timerStarWinComplete);
    // The flags stay set, so the subscription has to go or the delay would be started again on the
    // next tick.
    unsubscribeTick(&page06_827::enterFrameArrowPage06);
}

void page06_827::timerStarWinComplete(rt::Event&) {
    // Asks for the chapter's ending and not the `starWin` used by the other pages of this story.
    pages::rewardPage(*this, pages::SuccessSound::finChapitre);
    stepNarration(3);
}
