// Story 1 page 3: three one-shot knot taps; the hotspot swap waits for the delay end.
#include "stories/story1/page03_120.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"

#include <string>

// Waits for three knots to be touched, in whatever order. Each touch handler passes its number and
// flag to untie, which opens the knot, sets the flag and hides the touch target. A tick handler
// starts a delay of 600 once the three flags are set. Only when that delay ends do the reward, the
// characters' new frames, the hotspot swap and the next narration step happen.
void page03_120::construct() {
    addFrameScript(1, &page03_120::frame1);
}

void page03_120::frame1() {
    beginSetUp();
    // Frame 1 starts the page with its knots tied; a flag left true would let the page finish
    // without that knot being touched.
    noeud1Defait = noeud2Defait = noeud3Defait = false;
    timerStarWin = pages::createSuccessDelay(600);
    hide({"ACTzorvi02Page03", "ACTlapin02Page03", "ACTecureuil02Page03"});
    child("ACTnoeud1Page03")
        .subscribe(rt::EventType::TouchBegin, this, &page03_120::onTouchBeginNoeud1);
    child("ACTnoeud2Page03")
        .subscribe(rt::EventType::TouchBegin, this, &page03_120::onTouchBeginNoeud2);
    child("ACTnoeud3Page03")
        .subscribe(rt::EventType::TouchBegin, this, &page03_120::onTouchBeginNoeud3);
    subscribeTick(&page03_120::enterFrameArrowPage03);
    // Both sets of hotspots are subscribed once, here. Hidden clips take no touches, so the later
    // swap only has to change which set is visible.
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage03", CATALOGUE_SOUND(zorviMecontent)},
                                  {"ACTzorvi02Page03", CATALOGUE_SOUND(zorviRire)},
                                  {"ACTecureuilPage03", CATALOGUE_SOUND(ecureuilMecontent)},
                                  {"ACTecureuil02Page03", CATALOGUE_SOUND(ecureuilRire)},
                                  {"ACTlapinPage03", CATALOGUE_SOUND(lapinMecontent)},
                                  {"ACTlapin02Page03", CATALOGUE_SOUND(lapinRire)},
                                  {"ACTsapinPage03", CATALOGUE_SOUND(sapin)},
                              });
}

void page03_120::onTouchBeginNoeud1(rt::TouchEvent&) {
    untie(1, noeud1Defait);
}

void page03_120::onTouchBeginNoeud2(rt::TouchEvent&) {
    untie(2, noeud2Defait);
}

void page03_120::onTouchBeginNoeud3(rt::TouchEvent&) {
    untie(3, noeud3Defait);
}

// The flag comes by reference so that one method serves the three knots. Number 2 opens
// guirlande.noeud2, sets noeud2Defait and hides ACTnoeud2Page03.
void page03_120::untie(int number, bool& defait) {
    const std::string n = std::to_string(number);
    child("guirlande.noeud" + n).gotoAndStop(2);
    defait = true;
    soundZorviV05::playnoeud();
    // Its subscription stays; the hidden tap takes no touches, so each knot unties once.
    child("ACTnoeud" + n + "Page03").setVisible(false);
}

void page03_120::enterFrameArrowPage03(rt::Event&) {
    // With knots 1 and 3 open and 2 still tied this returns, and the test runs again on the next
    // tick.
    if (!(noeud1Defait && noeud2Defait && noeud3Defait))
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page03_120::timerStarWinComplete);
    // The flags stay true, so the handler has to go or each later tick would start the delay
    // again.
    unsubscribeTick(&page03_120::enterFrameArrowPage03);
}

void page03_120::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
    child("lapinPage03").gotoAndStop(2);
    child("ecureuilPage03").gotoAndStop(2);
    child("zorviPage03").gotoAndStop(2);
    // The names hidden and shown here mirror set-up: the three 02 hotspots hidden there replace
    // the three visible until now.
    hide({"ACTzorviPage03", "ACTlapinPage03", "ACTecureuilPage03"});
    show({"ACTzorvi02Page03", "ACTlapin02Page03", "ACTecureuil02Page03"});
    stepNarration(2);
}
