// Story 2 page 2: the rolling track to the right, its rolling sound cue, swap at the delay end.
#include "stories/story2/page02_263.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"

// Sets up a ball that is rolled along a track and hands the rest to two helpers. The track reports
// through the flag bouleSon, which the sound cue watches, and through a callback, which starts the
// success delay. The picture changes when the delay ends, not when the ball arrives.
void page02_263::construct() {
    addFrameScript(1, &page02_263::frame1);
}

void page02_263::frame1() {
    beginSetUp();
    hide({"ACTboulePage02", "ACTzorvi02Page02"});
    bouleSon = false;
    timerStarWin = pages::createSuccessDelay(500);
    hide({"ACTboule"});
    // From x 390 a width of 510 reaches 900, so the size steps from 450 to 750 all lie inside; the
    // height of 1 keeps the ball on a practically level line.
    zone02 = rt::Rect{390, 400, 510, 1};
    boule.emplace(*this, child("boule"), child("boule.bouleTaille"), child("zone3Page02"),
                  pages::RollingTrackStyle{
                      .bounds = zone02,
                      .sizeSteps = {{450, 2}, {525, 3}, {600, 4}, {675, 5}, {750, 6}},
                      .cueStep = 0,
                      .pickUpSound = CATALOGUE_SOUND(neige),
                  },
                  bouleSon, [this] {
                      pages::startSuccessDelay(*timerStarWin, this,
                                               &page02_263::timerStarWinComplete);
                  });
    boule->subscribe();
    enterFrameBouleSon.subscribe();
    hotspots.subscribe(*this, {
                                  {"ACTzorvi02Page02", CATALOGUE_SOUND(zorviContent)},
                                  {"ACTzorviPage02", CATALOGUE_SOUND(zorviNormal)},
                                  {"ACTboulePage02", CATALOGUE_SOUND(neige)},
                                  {"ACTsolPage02", CATALOGUE_SOUND(neige)},
                              });
}

void page02_263::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
    show({"ACTboulePage02", "ACTzorvi02Page02"});
    hide({"ACTzorviPage02"});
    child("zorviPage02").gotoAndStop(2);
    stepNarration(2);
    // The ball can no longer be picked up once the page is won, so the track cannot be rolled
    // again.
    boule->unsubscribeFingerDown();
}
