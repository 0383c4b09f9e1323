// Story 3 page 5: three repeatable cloche taps; everything but the food waits for the delay end.
#include "stories/story3/page05_446.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"

// Waits until three cloches have each been tapped at least once, in whatever order. The three
// touch handlers pass their clip, flag and food hotspot to lift, which does the visible work at
// once. The tick handler polls the flags and starts the success delay, and timerStarWinComplete
// then changes the characters, the bubble, the hotspots and the narration along with the reward.
void page05_446::construct() {
    addFrameScript(1, &page05_446::frame1);
}

void page05_446::frame1() {
    beginSetUp();
    clocheEnlever01 = clocheEnlever02 = clocheEnlever03 = false;
    timerStarWin = pages::createSuccessDelay(600);
    hide({"ACTzorvi02Page05", "ACTcochon02Page05", "ACTmuffinPage05", "ACTbol01Page05",
          "ACTbol02Page05"});
    child("feu").gotoAndPlay(2);
    child("cloche01").subscribe(rt::EventType::TouchBegin, this, &page05_446::onTouchBeginNoeud1);
    child("cloche02").subscribe(rt::EventType::TouchBegin, this, &page05_446::onTouchBeginNoeud2);
    child("cloche03").subscribe(rt::EventType::TouchBegin, this, &page05_446::onTouchBeginNoeud3);
    subscribeTick(&page05_446::enterFrameArrowPage05);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage05", CATALOGUE_SOUND(zorviEtonne)},
                                  {"ACTzorvi02Page05", CATALOGUE_SOUND(zorviRire)},
                                  {"ACTcochonPage05", CATALOGUE_SOUND(cochonNormal)},
                                  {"ACTcochon02Page05", CATALOGUE_SOUND(cochonRire)},
                                  {"ACTcheminee", CATALOGUE_SOUND(cheminee)},
                                  {"ACTfeu", CATALOGUE_SOUND(feu)},
                                  {"ACTbol01Page05", CATALOGUE_SOUND(bolPlateau)},
                                  {"ACTbol02Page05", CATALOGUE_SOUND(bolPlateau)},
                                  {"ACTmuffinPage05", CATALOGUE_SOUND(muffin)},
                              });
}

void page05_446::onTouchBeginNoeud1(rt::TouchEvent&) {
    lift("cloche01", clocheEnlever01, "ACTmuffinPage05");
}

void page05_446::onTouchBeginNoeud2(rt::TouchEvent&) {
    lift("cloche02", clocheEnlever02, "ACTbol01Page05");
}

void page05_446::onTouchBeginNoeud3(rt::TouchEvent&) {
    lift("cloche03", clocheEnlever03, "ACTbol02Page05");
}

// The flag comes in by reference, so the assignment below reaches the caller's member. A second
// tap on the same cloche plays the sound again but leaves the state as it was.
void page05_446::lift(std::string_view cloche, bool& enlever, std::string_view food) {
    child(cloche).gotoAndStop(2);
    enlever = true;
    show({food});
    soundZorviV05::playcloche();
}

void page05_446::enterFrameArrowPage05(rt::Event&) {
    // Separate flags keep repeated taps from counting twice: three taps on cloche01 set
    // clocheEnlever01 alone, and the page goes on waiting for the other two.
    if (!(clocheEnlever01 && clocheEnlever02 && clocheEnlever03))
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page05_446::timerStarWinComplete);
    // The tick can stop here, before the delay ends, because the rest of the success hangs on the
    // timer.
    unsubscribeTick(&page05_446::enterFrameArrowPage05);
}

void page05_446::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
    child("cochonPage05").gotoAndStop(2);
    child("zorviPage05").gotoAndStop(2);
    bubble().gotoAndStop(2);
    show({"ACTzorvi02Page05", "ACTcochon02Page05"});
    // The first-state hotspots go as the 02 ones appear, so each character keeps one active
    // hotspot.
    hide({"ACTzorviPage05", "ACTcochonPage05"});
    stepNarration(2);
}
