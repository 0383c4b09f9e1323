// Story 4 page 1: a tap counter on the snowy ground, the swap at the end of the delay.
#include "stories/story4/page01_496.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"

namespace {
// Compared with i through the tap counter: i goes 0, 1, 2, 3, and the third touch ends the task.
constexpr int tapsToClear = 3;
}

// Only books the set-up. Until frame1 has run, solNeige is an empty optional and timerStarWin is
// null.
void page01_496::construct() {
    addFrameScript(1, &page01_496::frame1);
}

void page01_496::frame1() {
    beginSetUp();
    i = 0;
    hide({"ACTpommeDePin"});
    timerStarWin = pages::createSuccessDelay(1500);
    hide({"ACTzorvi02Page01", "ACTcochon02Page01", "ACTpommeDePinPage01", "ACTsol02Page01",
          "ACTluge02Page01"});
    // Has to be filled before the tick subscription below, because enterFrameArrowPage01
    // dereferences the optional without testing it.
    solNeige.emplace(*this, child("ACTsolNeigePage01"), i, tapsToClear);
    solNeige->subscribe(this, &page01_496::touchACTsolNeigePage01);
    subscribeTick(&page01_496::enterFrameArrowPage01);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage01", CATALOGUE_SOUND(zorviMecontent)},
                                  {"ACTzorvi02Page01", CATALOGUE_SOUND(zorviContent)},
                                  {"ACTcochonPage01", CATALOGUE_SOUND(cochonMecontent)},
                                  {"ACTcochon02Page01", CATALOGUE_SOUND(cochonRire)},
                                  {"ACTlugePage01", CATALOGUE_SOUND(neige)},
                                  {"ACTluge02Page01", CATALOGUE_SOUND(neige)},
                                  {"ACTsolPage01", CATALOGUE_SOUND(neige)},
                                  {"ACTpommeDePinPage01", CATALOGUE_SOUND(pommeDePin)},
                              });
}

// Stays subscribed after the third touch, so further taps still play the sound while the delay
// runs.
void page01_496::touchACTsolNeigePage01(rt::TouchEvent&) {
    // On its last frame the snow stays cleared.
    child("neige").nextFrame();
    soundZorviV05::playfrotter();
}

// Polls the counter on each tick instead of reacting to the touch. Once the count is reached it
// removes itself, so the delay is started a single time.
void page01_496::enterFrameArrowPage01(rt::Event&) {
    if (!solNeige->reached())
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page01_496::timerStarWinComplete);
    unsubscribeTick(&page01_496::enterFrameArrowPage01);
}

void page01_496::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
    for (auto name : {"zorviPage01", "lugePage01", "cochonPage01", "solCreuse"})
        child(name).gotoAndStop(2);
    bubble().gotoAndStop(2);
    // Each character has two hotspots with different sounds, the unhappy one before the reward and
    // the happy one after it. They are swapped as a pair so that one of the two answers a touch.
    show({"ACTzorvi02Page01"});
    hide({"ACTzorviPage01"});
    show({"ACTcochon02Page01"});
    hide({"ACTcochonPage01"});
    show({"ACTpommeDePinPage01", "ACTsolPage01", "ACTluge02Page01"});
    hide({"ACTlugePage01"});
    stepNarration(2);
    hide({"ACTpommeDePin"});
}
