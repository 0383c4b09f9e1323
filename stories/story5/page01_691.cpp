// Story 5 page 1: three shoes released onto one shared zone; the swap comes at detection.
#include "stories/story5/page01_691.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"
#include "runtime/Runtime.h"

// Runs a page on which three shoes are dragged onto one shared zone. Set-up gives the drag group
// the address of one flag per shoe, and a tick handler polls those flags instead of being called
// by a drop. When the three are true, the tick handler switches the scene to its finished look,
// starts the success delay and removes itself. The reward waits for the end of that delay.
void page01_691::construct() {
    addFrameScript(1, &page01_691::frame1);
}

void page01_691::frame1() {
    beginSetUp();
    // Cleared before the tick handler is subscribed. Flags left true from an earlier run would
    // finish the page on the first tick, with no shoe moved.
    soulierJauneRange = soulierMarronRange = soulierRougeRange = false;
    timerStarWin = pages::createSuccessDelay(1000);
    hide({"soulierJaune02", "soulierMarron02", "soulierRouge02"});
    hide({"ACTzorvi02Page01", "ACTlapin02Page01", "ACTcochon02Page01", "ACTchaussurePage01"});
    for (auto name : {"soulierJaune", "soulierMarron", "soulierRouge"})
        child(name).subscribe(rt::EventType::TouchEnd, this, &page01_691::noteRelease);
    // The group keeps to the flags by address, so they must live as long as it does. They are
    // declared ahead of `shoes` in the class and are therefore destroyed after it.
    shoes.subscribe(*this, child("zonePage01"),
                    pages::DragStyle().withDepth(34).withHeldScale(1.1).withPickUpSound(
                        CATALOGUE_SOUND(prendrechaussure)),
                    CATALOGUE_SOUND(pauserChaussure),
                    {{"soulierJaune", "soulierJaune02", &soulierJauneRange},
                     {"soulierMarron", "soulierMarron02", &soulierMarronRange},
                     {"soulierRouge", "soulierRouge02", &soulierRougeRange}});
    subscribeTick(&page01_691::enterFrameArrowPage01);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage01", CATALOGUE_SOUND(zorviNormal)},
                                  {"ACTzorvi02Page01", CATALOGUE_SOUND(zorviContent)},
                                  {"ACTcochonPage01", CATALOGUE_SOUND(cochonNormal)},
                                  {"ACTcochon02Page01", CATALOGUE_SOUND(cochonContent)},
                                  {"ACTlapinPage01", CATALOGUE_SOUND(lapinNormal)},
                                  {"ACTlapin02Page01", CATALOGUE_SOUND(lapinContent)},
                                  {"ACTsapinPage01", CATALOGUE_SOUND(sapin)},
                                  {"ACTetoilePage01", CATALOGUE_SOUND(etoile)},
                                  {"ACTchaussettePage01", CATALOGUE_SOUND(chaussette)},
                                  {"ACTchaussurePage01", CATALOGUE_SOUND(pauserChaussure)},
                              });
}

void page01_691::noteRelease(rt::TouchEvent&) {
    rt::Runtime::current().debug("drop");
}

void page01_691::enterFrameArrowPage01(rt::Event&) {
    // With yellow and brown set but red still false, the handler returns here and tries again on
    // the next tick.
    if (!(soulierJauneRange && soulierMarronRange && soulierRougeRange))
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page01_691::timerStarWinComplete);
    child("zorviPage01").gotoAndStop(2);
    child("cochonPage01").gotoAndStop(2);
    child("lapinPage01").gotoAndStop(2);
    hide({"lapinCorpsPage01"});
    // Both sets of hotspots were subscribed at set-up, so exchanging their visibility is enough
    // here and no sound has to be bound again.
    show({"ACTzorvi02Page01", "ACTlapin02Page01", "ACTcochon02Page01"});
    hide({"ACTzorviPage01", "ACTlapinPage01", "ACTcochonPage01"});
    show({"ACTchaussurePage01"});
    stepNarration(2);
    // The flags stay true, so without this the next tick would start the delay and step the
    // narration again.
    unsubscribeTick(&page01_691::enterFrameArrowPage01);
}

void page01_691::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
}
