// Story 5 page 4: a tap counter on the hero, a doze timer and a re-doze timer setting his pose.
#include "stories/story5/page04_776.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"

namespace {
// Runs a cycle of dozing and waking that ends after three counted touches. A first timer puts the
// hero to sleep; a touch wakes him, hides his touch zone and starts a second timer, which puts him
// back to sleep and returns the zone. The tap counter works on `i`, and a tick handler polls it.
// On reaching the target, that handler puts the three friends to sleep, ends the counting and
// starts the success delay, whose end changes the rest of the scene.
constexpr int asleep = 2;
// Both values are frame numbers for the friends' own clips. The touch zones, `noir` and the bubble
// use plain frame numbers further down, unrelated to these poses.
constexpr int awake = 1;
} // namespace

void page04_776::construct() {
    addFrameScript(1, &page04_776::frame1);
}

void page04_776::frame1() {
    beginSetUp();
    timerStarWin = pages::createSuccessDelay(600);
    timerZorviDebutDors = rt::Timer::create(3000, 1);
    timerZorviDort = rt::Timer::create(2000, 1);
    hide({"ACTtousDortPage04"});
    i = 0;
    timerZorviDebutDors->subscribe(rt::EventType::TimerComplete, this,
                                   &page04_776::timerZorviDebutDorsComplete);
    timerZorviDebutDors->start();
    // `emplace` destroys a counter left from an earlier run before building this one. `i` is
    // zeroed first so that the new counter starts from nothing, with 3 as its target.
    wakeUps.emplace(*this, child("ACTzorviPage04"), i, 3);
    wakeUps->subscribe(this, &page04_776::onTouchBeginZorvi);
    subscribeTick(&page04_776::enterFrameArrowPage04);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage04", CATALOGUE_SOUND(zorviNormal)},
                                  {"ACTcochonPage04", CATALOGUE_SOUND(cochonNormal)},
                                  {"ACTlapinPage04", CATALOGUE_SOUND(lapinNormal)},
                                  {"ACTsapinPage04", CATALOGUE_SOUND(sapin)},
                                  {"ACTetoilePage04", CATALOGUE_SOUND(etoile)},
                                  {"ACTchaussettePage04", CATALOGUE_SOUND(chaussette)},
                                  {"ACTchaussurePage04", CATALOGUE_SOUND(pauserChaussure)},
                                  {"ACTbol", CATALOGUE_SOUND(cookiesBol)},
                                  {"ACTcookies", CATALOGUE_SOUND(cookiesBol)},
                                  {"ACTtousDortPage04", CATALOGUE_SOUND(ronfler)},
                              });
}

// Serves the first doze only, then lets go of its timer. Later dozes come from `timerZorviDort`,
// started by a touch.
void page04_776::timerZorviDebutDorsComplete(rt::Event&) {
    child("zorviPage04").gotoAndStop(asleep);
    timerZorviDebutDors->unsubscribe(rt::EventType::TimerComplete, this,
                                     &page04_776::timerZorviDebutDorsComplete);
}

void page04_776::onTouchBeginZorvi(rt::TouchEvent&) {
    child("zorviPage04").gotoAndStop(awake);
    // A second subscription adds nothing; a running count goes on, an ended one starts afresh.
    timerZorviDort->subscribe(rt::EventType::TimerComplete, this,
                              &page04_776::timerZorviDortComplete);
    timerZorviDort->start();
    // With the zone hidden while he is awake, one waking can't be counted several times over; the
    // end of the re-doze timer shows it again.
    hide({"ACTzorviPage04"});
}

void page04_776::timerZorviDortComplete(rt::Event&) {
    child("zorviPage04").gotoAndStop(asleep);
    show({"ACTzorviPage04"});
}

void page04_776::enterFrameArrowPage04(rt::Event&) {
    // On the third touch the hero is first set awake and then counted, so it is the next tick that
    // finds the target reached and puts him to sleep with the others.
    if (!wakeUps->reached())
        return;
    child("lapinPage04").gotoAndStop(asleep);
    child("cochonPage04").gotoAndStop(asleep);
    child("zorviPage04").gotoAndStop(asleep);
    soundZorviV05::playronfler();
    wakeUps->unsubscribe();
    pages::startSuccessDelay(*timerStarWin, this, &page04_776::timerStarWinComplete);
    // Cleared after the target has been tested and the counter unsubscribed; clearing it earlier
    // would lose the result this handler waits for.
    i = 0;
    unsubscribeTick(&page04_776::enterFrameArrowPage04);
}

void page04_776::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
    show({"ACTtousDortPage04"});
    child("ACTzorviPage04").gotoAndStop(2);
    child("ACTlapinPage04").gotoAndStop(2);
    child("ACTcochonPage04").gotoAndStop(2);
    child("noir").gotoAndPlay(2);
    bubble().gotoAndStop(2);
    stepNarration(3);
}
