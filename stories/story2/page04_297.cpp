// Story 2 page 4: one ball released on the snowman's zone; the snowman's frame 2 stands for its
// placed twin.
#include "stories/story2/page04_297.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"

// Waits for one ball to be released on zonePage04. ReleaseDrops reports the drop through
// bouleHabiller, and the per-frame check answers it once: it starts the success delay, swaps the
// hotspots, sets hero and snowman to frame 2 and unsubscribes itself. The reward follows when the
// delay ends.
void page04_297::construct() {
    addFrameScript(1, &page04_297::frame1);
}

void page04_297::frame1() {
    beginSetUp();
    bouleHabiller = false;
    timerStarWin = pages::createSuccessDelay(1000);
    hide({"ACTzorvi02Page04", "ACTboule02Page04"});
    // The row names no twin, unlike those of the pages with several objects; the check shows the
    // placed ball by moving bonhommePage04 to frame 2.
    boule.subscribe(*this, child("zonePage04"),
                    pages::DragStyle().withDepth(22).withHeldScale(1.1).withPickUpSound(
                        CATALOGUE_SOUND(porterBoule)),
                    CATALOGUE_SOUND(pauserBoule), {{.object = "boule", .flag = &bouleHabiller}});
    subscribeTick(&page04_297::enterFrameArrowPage04);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage04", CATALOGUE_SOUND(zorviTriste)},
                                  {"ACTzorvi02Page04", CATALOGUE_SOUND(zorviRire)},
                                  {"ACTboule01Page04", CATALOGUE_SOUND(neige)},
                                  {"ACTboule02Page04", CATALOGUE_SOUND(neige)},
                                  {"ACTsolPage04", CATALOGUE_SOUND(neige)},
                              });
}

void page04_297::enterFrameArrowPage04(rt::Event&) {
    if (!bouleHabiller)
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page04_297::timerStarWinComplete);
    show({"ACTzorvi02Page04", "ACTboule02Page04"});
    hide({"ACTboule01Page04"});
    child("zorviPage04").gotoAndStop(2);
    child("bonhommePage04").gotoAndStop(2);
    stepNarration(2);
    // bouleHabiller is not cleared after the drop, so a check left subscribed would start the
    // delay and step the narration again each frame.
    unsubscribeTick(&page04_297::enterFrameArrowPage04);
}

void page04_297::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
}
