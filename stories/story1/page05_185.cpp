// Story 1 page 5: an ordered chain of two friends with release tests and placed twins.
#include "stories/story1/page05_185.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"
#include "runtime/Runtime.h"

#include <functional>

// Has the child place a squirrel and then a rabbit, joined in an ordered chain. Each has a release
// handler that tests it against its own zone, and a hit swaps it for a placed twin, sets its flag
// and updates the characters' hotspots. A tick handler waits for both flags, then moves the
// narration on and starts a delay of 1000 that ends in the reward. Unlike a test on ticks, passing
// over a zone is not enough: the finger has to lift there.
void page05_185::construct() {
    addFrameScript(1, &page05_185::frame1);
}

void page05_185::frame1() {
    beginSetUp();
    ecureuilSurTete = lapinSurTete = false;
    // These clips belong to later stages: the twins appear as each friend is placed, and the
    // hotspots are shown by the two release handlers.
    hide({"lapinTete", "ecureuilTete", "ACTzorvi02Page05", "ACTetoilePage05", "ACTecureuilPage05",
          "ACTlapinPage05"});
    timerStarWin = pages::createSuccessDelay(1000);
    // One style serves both friends, so they are held at the same depth, size and pose and make
    // the same sound.
    const auto style = pages::DragStyle()
                           .withDepth(27)
                           .withHeldScale(1.1)
                           .withPose(pages::HeldPose::heldFrame)
                           .withPickUpSound(CATALOGUE_SOUND(prendreObjet));
    ecureuil.emplace(*this, child("ecureuilPage05"), style);
    lapin.emplace(*this, child("lapinPage05"), style);
    // The chain keeps pointers to the two drags, so both must be built first and must stay in
    // place while it is used. Their order in the list is the order of play: squirrel, then rabbit.
    friends.emplace(std::vector<pages::Draggable*>{&*ecureuil, &*lapin});
    friends->begin();
    ecureuil->subscribePutDown(std::bind_front(&page05_185::dropecureuilPage05, this));
    // Live from set-up: a finger lifting over the untouched rabbit runs its release test.
    lapin->subscribePutDown(std::bind_front(&page05_185::droplapinPage05, this));
    subscribeTick(&page05_185::enterFrameArrowPage05);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage05", CATALOGUE_SOUND(zorviMecontent)},
                                  {"ACTzorvi02Page05", CATALOGUE_SOUND(zorviNormal)},
                                  {"ACTecureuilPage05", CATALOGUE_SOUND(ecureuilMecontent)},
                                  {"ACTlapinPage05", CATALOGUE_SOUND(lapinNormal)},
                                  {"ACTlapin02Page05", CATALOGUE_SOUND(lapinMecontent)},
                                  {"ACTsapinPage05", CATALOGUE_SOUND(sapin)},
                                  {"ACTetoilePage05", CATALOGUE_SOUND(etoile)},
                              });
}

void page05_185::dropecureuilPage05(rt::TouchEvent&) {
    rt::Runtime::current().debug("drop");
    // A release outside the zone returns before anything changes, so the handler stays subscribed
    // and the child can try again.
    if (!pages::dropTest(ecureuil->object(), child("zoneEcureuil")))
        return;
    pages::acceptDrop(ecureuil->object(), pages::Acceptance()
                                              .withTwin(child("ecureuilTete"))
                                              .withFlag(ecureuilSurTete)
                                              .withPlaceSound(CATALOGUE_SOUND(pauserBoule)));
    child("zorviPage05").gotoAndStop(2);
    show({"ACTzorvi02Page05", "ACTecureuilPage05"});
    // The rabbit's first hotspot goes away here; its replacement, ACTlapinPage05, appears only
    // once the rabbit is placed.
    hide({"ACTlapin02Page05"});
    // Reports the squirrel's link as done so that the chain can pass to the rabbit. The rabbit's
    // handler has no such call because it is the last link.
    friends->linkAccepted();
    // Stops a later release from accepting the squirrel a second time.
    ecureuil->unsubscribePutDown();
}

void page05_185::droplapinPage05(rt::TouchEvent&) {
    rt::Runtime::current().debug("drop");
    // Uses the rabbit's own zone; a rabbit released over zoneEcureuil alone is not accepted.
    if (!pages::dropTest(lapin->object(), child("zoneLapin")))
        return;
    pages::acceptDrop(lapin->object(), pages::Acceptance()
                                           .withTwin(child("lapinTete"))
                                           .withFlag(lapinSurTete)
                                           .withPlaceSound(CATALOGUE_SOUND(pauserBoule)));
    show({"ACTetoilePage05", "ACTlapinPage05"});
    lapin->unsubscribePutDown();
}

void page05_185::enterFrameArrowPage05(rt::Event&) {
    // Each flag is set only by its friend's accepted release, so one friend placed keeps the page
    // waiting.
    if (!(ecureuilSurTete && lapinSurTete))
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page05_185::timerStarWinComplete);
    // The narration moves on at once, while the reward waits for the delay to end.
    stepNarration(2);
    // Both flags remain true, so without this each tick would step the narration and start the
    // delay again.
    unsubscribeTick(&page05_185::enterFrameArrowPage05);
}

void page05_185::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
}
