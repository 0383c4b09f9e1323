// Story 5 page 3: three one-shot task taps sharing their clips with the friends' hotspots.
#include "stories/story5/page03_759.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"

// Runs a page on which three friends are found by touching them, in any order. A touch moves the
// friend's clip to its second frame, sets one flag and removes its own handler, while a tick
// handler waits for the three flags together. It then starts the success delay, whose end gives
// the reward and brings up the bubble and the next narration step. The touch handlers know nothing
// of each other; the flags are all they share with the tick handler.
void page03_759::construct() {
    addFrameScript(1, &page03_759::frame1);
}

void page03_759::frame1() {
    beginSetUp();
    // Reset before any touch or tick is subscribed, since three flags left true would complete the
    // page at once.
    amis1Trouver = amis2Trouver = amis3Trouver = false;
    timerStarWin = pages::createSuccessDelay(600);
    // Kept hidden while the friends are being looked for; the end of the success delay shows it
    // again.
    bubble().setVisible(false);
    // The task taps come before the hotspots on the same clips, so each runs first.
    child("ACTzorviPage03")
        .subscribe(rt::EventType::TouchBegin, this, &page03_759::onTouchBeginamis1);
    child("ACTlapinPage03")
        .subscribe(rt::EventType::TouchBegin, this, &page03_759::onTouchBeginamis2);
    child("ACTcochonPage03")
        .subscribe(rt::EventType::TouchBegin, this, &page03_759::onTouchBeginamis3);
    subscribeTick(&page03_759::enterFrameArrowPage03);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage03", CATALOGUE_SOUND(chht02)},
                                  {"ACTcochonPage03", CATALOGUE_SOUND(chht01)},
                                  {"ACTlapinPage03", CATALOGUE_SOUND(chht01)},
                                  {"ACTsapinPage03", CATALOGUE_SOUND(sapin)},
                                  {"ACTetoilePage03", CATALOGUE_SOUND(etoile)},
                                  {"ACTchaussettePage03", CATALOGUE_SOUND(chaussette)},
                                  {"ACTchaussurePage03", CATALOGUE_SOUND(pauserChaussure)},
                                  {"ACTbolPage03", CATALOGUE_SOUND(cookiesBol)},
                                  {"ACTcookiesPage03", CATALOGUE_SOUND(cookiesBol)},
                              });
}

void page03_759::onTouchBeginamis1(rt::TouchEvent&) {
    child("zorviPage03").gotoAndStop(2);
    amis1Trouver = true;
    // Removes this task handler alone. The hotspot has its own subscription on the same clip, so
    // later touches can still play its sound.
    child("ACTzorviPage03")
        .unsubscribe(rt::EventType::TouchBegin, this, &page03_759::onTouchBeginamis1);
}

void page03_759::onTouchBeginamis2(rt::TouchEvent&) {
    child("lapinPage03").gotoAndStop(2);
    amis2Trouver = true;
    child("ACTlapinPage03")
        .unsubscribe(rt::EventType::TouchBegin, this, &page03_759::onTouchBeginamis2);
}

void page03_759::onTouchBeginamis3(rt::TouchEvent&) {
    child("cochonPage03").gotoAndStop(2);
    amis3Trouver = true;
    child("ACTcochonPage03")
        .unsubscribe(rt::EventType::TouchBegin, this, &page03_759::onTouchBeginamis3);
}

void page03_759::enterFrameArrowPage03(rt::Event&) {
    // After the hero and the pig, for example, `amis2Trouver` is still false and the handler
    // returns until the rabbit is touched.
    if (!(amis1Trouver && amis2Trouver && amis3Trouver))
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page03_759::timerStarWinComplete);
    // The flags are not cleared, so staying subscribed would start the delay again on each
    // following tick.
    unsubscribeTick(&page03_759::enterFrameArrowPage03);
}

void page03_759::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
    // The delay can't start before the three touches, and each touch has already sent its clip to
    // frame 2, so these calls set the same frame again.
    child("lapinPage03").gotoAndStop(2);
    child("cochonPage03").gotoAndStop(2);
    child("zorviPage03").gotoAndStop(2);
    bubble().setVisible(true);
    stepNarration(2);
}
