// Story 3 page 1: a repeatable door tap; the door and storm sounds come with the detection.
#include "stories/story3/page01_358.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"

// Turns one touch on the door into a won page. The touch handler just sets porteOuvert and moves
// two clips; the tick handler polls that flag, then starts the success delay, swaps the hotspots,
// plays the sounds and removes itself. When the delay ends, timerStarWinComplete gives the reward.
// frame1 creates the timer before it subscribes the tick that dereferences it.
void page01_358::construct() {
    addFrameScript(1, &page01_358::frame1);
}

void page01_358::frame1() {
    beginSetUp();
    porteOuvert = false;
    hide({"ACTportePage01", "ACTzorvi02Page01", "ACTcochonPage01", "ACTtempetePage01"});
    timerStarWin = pages::createSuccessDelay(800);
    child("porte").subscribe(rt::EventType::TouchBegin, this, &page01_358::onTouchTapporte);
    subscribeTick(&page01_358::enterFrameArrowPage01);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage01", CATALOGUE_SOUND(zorviEtonne)},
                                  {"ACTzorvi02Page01", CATALOGUE_SOUND(zorviTriste)},
                                  {"ACTcochonPage01", CATALOGUE_SOUND(glacon)},
                                  {"ACTportePage01", CATALOGUE_SOUND(porte)},
                                  {"ACTtempetePage01", CATALOGUE_SOUND(tempete)},
                              });
}

void page01_358::onTouchTapporte(rt::TouchEvent&) {
    // Silent and repeatable: the sounds belong to the detection, which happens once.
    porteOuvert = true;
    child("porte").gotoAndStop(2);
    child("tempeteNeige").gotoAndStop(2);
}

void page01_358::enterFrameArrowPage01(rt::Event&) {
    // Nothing but frame1 clears the flag, so a touch that falls between two ticks is still seen at
    // the next one.
    if (!porteOuvert)
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page01_358::timerStarWinComplete);
    child("zorviPage01").gotoAndStop(2);
    show({"ACTportePage01", "ACTzorvi02Page01", "ACTcochonPage01"});
    hide({"ACTzorviPage01"});
    show({"ACTtempetePage01"});
    soundZorviV05::playporteOuvre();
    soundZorviV05::playtempete();
    stepNarration(2);
    // porteOuvert stays true, so without this each later tick would play both sounds and step the
    // narration again.
    unsubscribeTick(&page01_358::enterFrameArrowPage01);
}

void page01_358::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
}
