// Story 2 page 5: four decorations released on one shared target; their twins stay shown.
#include "stories/story2/page05_315.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"

// Decorates the snowman with four objects that share one release target. Each drop is reported
// through the object's own flag, and the per-frame check acts only when all four are set, in
// whatever order they came. It then starts the success delay, swaps the hero and his hotspot and
// unsubscribes itself, and the end of the delay gives the reward.
void page05_315::construct() {
    addFrameScript(1, &page05_315::frame1);
}

void page05_315::frame1() {
    beginSetUp();
    chapeauHabiller = noisettesHabiller = carotteHabiller = balaisHabiller = false;
    // The twins start hidden, as each stands for an object that has not been placed yet.
    hide({"chapeau02", "noisettes02", "carotte02", "balais02", "ACTzorvi02Page05"});
    timerStarWin = pages::createSuccessDelay(800);
    // ACTbalais serves as the target for all four objects, so moving or resizing it changes where
    // each of them can be dropped.
    decorations.subscribe(*this, child("ACTbalais"),
                          pages::DragStyle().withDepth(31).withHeldScale(1.1).withPickUpSound(
                              CATALOGUE_SOUND(prendreObjet)),
                          CATALOGUE_SOUND(pauserObjet),
                          {
                              {"chapeau", "chapeau02", &chapeauHabiller},
                              {"noisettes", "noisettes02", &noisettesHabiller},
                              {"carotte", "carotte02", &carotteHabiller},
                              {"balais", "balais02", &balaisHabiller},
                          });
    subscribeTick(&page05_315::enterFrameArrowPage05);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage05", CATALOGUE_SOUND(zorviEtonne)},
                                  {"ACTzorvi02Page05", CATALOGUE_SOUND(zorviContent)},
                                  {"ACTbonHommePage05", CATALOGUE_SOUND(neige)},
                                  {"ACTsolPage05", CATALOGUE_SOUND(neige)},
                              });
}

void page05_315::enterFrameArrowPage05(rt::Event&) {
    // With three flags set and one still false the check returns here and looks again on the next
    // frame.
    if (!(chapeauHabiller && noisettesHabiller && carotteHabiller && balaisHabiller))
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page05_315::timerStarWinComplete);
    child("zorviPage05").gotoAndStop(2);
    show({"ACTzorvi02Page05"});
    hide({"ACTzorviPage05"});
    stepNarration(2);
    unsubscribeTick(&page05_315::enterFrameArrowPage05);
}

void page05_315::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
}
