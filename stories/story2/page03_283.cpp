// Story 2 page 3: the rolling track to the left, its size steps reversed, the rolling sound cue
// tied to the right-hand band; swap at the delay end.
#include "stories/story2/page03_283.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"

void page03_283::construct() {
    addFrameScript(1, &page03_283::frame1);
}

void page03_283::frame1() {
    beginSetUp();
    timerStarWin = pages::createSuccessDelay(500);
    hide({"ACTboulePage03", "ACTzorvi02Page03"});
    zone02 = rt::Rect{200, 490, 550, 1};
    bouleSon2 = false;
    hide({"ACTboule2"});
    // The smallest size belongs to the right end; the last passing step wins.
    boule.emplace(*this, child("boule"), child("boule.bouleTaille"), child("zone3Page03"),
                  pages::RollingTrackStyle{
                      .bounds = zone02,
                      .sizeSteps = {{282, 6}, {360, 5}, {438, 4}, {516, 3}, {594, 2}, {672, 1}},
                      .cueStep = 5,
                      .pickUpSound = CATALOGUE_SOUND(neige),
                  },
                  bouleSon2, [this] {
                      pages::startSuccessDelay(*timerStarWin, this,
                                               &page03_283::timerStarWinComplete);
                  });
    boule->subscribe();
    enterFrameBouleSon.subscribe();
    hotspots.subscribe(*this, {
                                  {"ACTzorvi02Page03", CATALOGUE_SOUND(zorviContent)},
                                  {"ACTzorviPage03", CATALOGUE_SOUND(zorviNormal)},
                                  {"ACTboulePage03", CATALOGUE_SOUND(neige)},
                                  {"ACTsolPage03", CATALOGUE_SOUND(neige)},
                              });
}

void page03_283::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
    show({"ACTboulePage03", "ACTzorvi02Page03"});
    hide({"ACTzorviPage03"});
    child("zorviPage03").gotoAndStop(2);
    stepNarration(2);
    boule->unsubscribeFingerDown();
}
