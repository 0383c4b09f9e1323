// Story 3 page 4: an ordered chain of three blankets with release tests against one target.
#include "stories/story3/page04_422.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"
#include "runtime/Runtime.h"

#include <functional>

// Takes three blankets through an ordered chain and rewards the page when all are laid. The chain
// opens the pick-ups in turn, while the three put-downs are live from the set-up and share
// layIfOnThePig, which tests the release, passes the counter to the acceptance and tells the chain
// to move on. The tick handler watches the counter, not the chain, then starts the success delay
// that ends in the reward.
void page04_422::construct() {
    addFrameScript(1, &page04_422::frame1);
}

void page04_422::frame1() {
    beginSetUp();
    timerStarWin = pages::createSuccessDelay(800);
    child("feu").gotoAndPlay(2);
    // The purple and green blankets stay as the scene shows them until their turn.
    hide({"couvertureRougeCochon", "couvertureVerteCochon", "couvertureVioletteCochon",
          "ACTzorvi02Page04", "ACTcochon02Page04"});
    i = 0;
    const auto style = pages::DragStyle().withDepth(35).withHeldScale(1.3).withPickUpSound(
        CATALOGUE_SOUND(prendreCouverture));
    couvertureRouge.emplace(*this, child("couvertureRouge"), style);
    couvertureViolette.emplace(*this, child("couvertureViolette"), style);
    couvertureVerte.emplace(*this, child("couvertureVerte"), style);
    // The chain receives bare pointers into the three optionals, so these must be filled first and
    // not be emplaced again while it is in use. The order of the list sets the link numbers that
    // layIfOnThePig compares: red is 0, purple 1 and green 2.
    blankets.emplace(
        std::vector<pages::Draggable*>{&*couvertureRouge, &*couvertureViolette, &*couvertureVerte},
        pages::OrderedChain::NextLink::showAndPickUp);
    blankets->begin();
    // Every finger up is live from the start: lifting over a blanket before its turn tests it
    // where it rests.
    couvertureRouge->subscribePutDown(std::bind_front(&page04_422::dropcouvertureRouge, this));
    couvertureVerte->subscribePutDown(std::bind_front(&page04_422::dropcouvertureVerte, this));
    couvertureViolette->subscribePutDown(
        std::bind_front(&page04_422::dropcouvertureViolette, this));
    subscribeTick(&page04_422::enterFrameArrowPage04);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage04", CATALOGUE_SOUND(zorviNormal)},
                                  {"ACTzorvi02Page04", CATALOGUE_SOUND(zorviContent)},
                                  {"ACTcochonPage04", CATALOGUE_SOUND(cochonTriste)},
                                  {"ACTcochon02Page04", CATALOGUE_SOUND(cochonTriste)},
                                  {"ACTcheminee", CATALOGUE_SOUND(cheminee)},
                                  {"ACTfeu", CATALOGUE_SOUND(feu)},
                              });
}

void page04_422::dropcouvertureRouge(rt::TouchEvent&) {
    layIfOnThePig(*couvertureRouge, "couvertureRougeCochon");
}

void page04_422::dropcouvertureViolette(rt::TouchEvent&) {
    layIfOnThePig(*couvertureViolette, "couvertureVioletteCochon");
}

void page04_422::dropcouvertureVerte(rt::TouchEvent&) {
    layIfOnThePig(*couvertureVerte, "couvertureVerteCochon");
}

// Works for any of the three blankets; the address of the argument tells which one it is. Red
// moves the chain on from link 0 and purple from link 1. Green is the last link, so laying it has
// nothing to announce.
void page04_422::layIfOnThePig(pages::Draggable& blanket, std::string_view twin) {
    rt::Runtime::current().debug("drop");
    // One clip is the target for all three colours, whatever its name suggests.
    if (!pages::dropTest(blanket.object(), child("ACTcouvertureViolette")))
        return;
    // The twin is the blanket as it lies on the pig, hidden by frame1 until now.
    pages::acceptDrop(blanket.object(), pages::Acceptance()
                                            .withTwin(child(twin))
                                            .withCounter(i)
                                            .withPlaceSound(CATALOGUE_SOUND(pauserCouverture)));
    blanket.unsubscribePickUp();
    // A blanket released before its turn is not the chain's current link: nothing moves on.
    if (&blanket == &*couvertureRouge && blankets->current() == 0)
        blankets->linkAccepted();
    else if (&blanket == &*couvertureViolette && blankets->current() == 1)
        blankets->linkAccepted();
}

void page04_422::enterFrameArrowPage04(rt::Event&) {
    // The count ignores the order of laying, so the page is won by three laid blankets even if one
    // was accepted before its turn.
    if (i != 3)
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page04_422::timerStarWinComplete);
    child("zorviPage04").gotoAndStop(2);
    show({"ACTzorvi02Page04", "ACTcochon02Page04"});
    hide({"ACTzorviPage04", "ACTcochonPage04"});
    stepNarration(2);
    // The counter stays at 3; leaving the tick keeps the narration from stepping again.
    unsubscribeTick(&page04_422::enterFrameArrowPage04);
}

void page04_422::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
}
