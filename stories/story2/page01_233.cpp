// Story 2 page 1: four garments released on one shared target, swap at detection.
#include "stories/story2/page01_233.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"

// Dresses the hero through four flags that two helpers share. ReleaseDrops gets the address of one
// flag per garment, and a per-frame check waits until all four are true, so the order of the
// garments does not matter. The check then swaps the hero to his dressed frame, starts the success
// delay and unsubscribes itself; the end of the delay gives the reward.
void page01_233::construct() {
    addFrameScript(1, &page01_233::frame1);
}

void page01_233::frame1() {
    beginSetUp();
    // Cleared before the tick is subscribed, so that flags left from an earlier set-up cannot
    // complete the page at once.
    gantsHabiller = echarppeHabiller = chaussuresHabiller = bonnetHabiller = false;
    hide({"gants2", "echarppe2", "chaussures2", "bonnet2", "ACTzorvi2Page01",
          "ACTporteManteauPage01"});
    timerStarWin = pages::createSuccessDelay(1000);
    // Each row ties a garment to its worn twin and its flag. The flags are passed as pointers to
    // members, so they must stay members of this page.
    garments.subscribe(*this, child("ACTbonnet"),
                       pages::DragStyle().withDepth(30).withHeldScale(1.1).withPickUpSound(
                           CATALOGUE_SOUND(prendreHabit)),
                       CATALOGUE_SOUND(habiller),
                       {
                           {"gants", "gants2", &gantsHabiller},
                           {"echarppe", "echarppe2", &echarppeHabiller},
                           {"chaussures", "chaussures2", &chaussuresHabiller},
                           {"bonnet", "bonnet2", &bonnetHabiller},
                       });
    subscribeTick(&page01_233::enterFrameArrowPage01);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage01", CATALOGUE_SOUND(zorviTriste)},
                                  {"ACTzorvi2Page01", CATALOGUE_SOUND(zorviRire)},
                                  {"ACTportePage01", CATALOGUE_SOUND(porte)},
                                  {"ACTporteManteauPage01", CATALOGUE_SOUND(porteManteau)},
                              });
}

void page01_233::enterFrameArrowPage01(rt::Event&) {
    if (!(gantsHabiller && echarppeHabiller && chaussuresHabiller && bonnetHabiller))
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page01_233::timerStarWinComplete);
    child("zorviPage01").gotoAndStop(2);
    // The hero's two hotspots change places, so a tap on him now plays zorviRire instead of
    // zorviTriste.
    show({"ACTzorvi2Page01"});
    hide({"ACTzorviPage01"});
    show({"ACTporteManteauPage01"});
    // The hero's dressed frame wears the garments.
    hide({"gants2", "echarppe2", "chaussures2", "bonnet2"});
    stepNarration(2);
    unsubscribeTick(&page01_233::enterFrameArrowPage01);
}

void page01_233::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
}
