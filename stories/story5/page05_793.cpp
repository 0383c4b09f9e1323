// Story 5 page 5: three presents, each tested against its own zone only; a miss sends it home.
#include "stories/story5/page05_793.h"

#include "audio/soundZorviV05.h"
#include "pages/DropTest.h"
#include "pages/Success.h"
#include "runtime/Runtime.h"

#include <functional>

// Runs a page on which three presents are dragged to their own receivers. Each present is a record
// holding its drag, its zone, its placed twin, its home point and a pointer to one of the page's
// flags, so a single release handler serves them all. A hit sets the flag through the shared
// acceptance step, and a miss puts the present back. A tick handler polls the three flags, changes
// the scene as soon as they are all set and starts the delay that leads to the reward.
void page05_793::construct() {
    addFrameScript(1, &page05_793::frame1);
}

void page05_793::frame1() {
    beginSetUp();
    // The records below keep the addresses of these flags, so the release handler and the tick
    // handler work on the same three variables.
    lapinCadeauRecu = cochonCadeauRecu = zorviCadeauRecu = false;
    timerStarWin = pages::createSuccessDelay(1000);
    hide({"cadeauRecuLapin", "cadeauRecuCochon", "cadeauRecuZorvi"});
    hide({"ACTcadeau01Page05", "ACTcadeau02Page05", "ACTcadeau03Page05"});
    hide({"ACTzorvi02Page05", "ACTlapin02Page05", "ACTcochon02Page05"});
    const auto style = pages::DragStyle().withDepth(39).withHeldScale(1.1).withPickUpSound(
        CATALOGUE_SOUND(prendreCadeau));
    // Each present: its drop target, receiver, placed twin, flag and gift home position.
    auto& lapin =
        presents.emplace_back(*this, "cadeauLapin", style, "zoneLapinPage05", "lapinPage05",
                              "cadeauRecuLapin", lapinCadeauRecu, rt::Point{183.8, 64.15});
    // Adding at the end of a deque leaves references to its elements valid, so `lapin` still holds
    // after this call and the put-down callbacks can keep pointers to the records. A vector may
    // move its elements as it grows, which would break both.
    auto& cochon =
        presents.emplace_back(*this, "cadeauCochon", style, "zoneCochonPage05", "cochonPage05",
                              "cadeauRecuCochon", cochonCadeauRecu, rt::Point{696.15, 565.85});
    auto& zorvi =
        presents.emplace_back(*this, "cadeauZorvi", style, "zoneZorviPage05", "zorviPage05",
                              "cadeauRecuZorvi", zorviCadeauRecu, rt::Point{908.7, 551.6});
    for (auto* present : {&lapin, &cochon, &zorvi}) {
        // The rabbit's present alone passes an extra step for its pick-up; the other two use the
        // plain form.
        if (present == &lapin)
            present->drag.subscribePickUp(std::bind_front(&page05_793::dragcadeauLapin, this));
        else
            present->drag.subscribePickUp();
        // `present` is captured by value as a pointer to the deque element, not as a reference to
        // the loop variable, which is gone once the loop ends.
        present->drag.subscribePutDown([this, present](rt::TouchEvent&) { dropcadeau(*present); });
    }
    subscribeTick(&page05_793::enterFrameArrowPage05);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage05", CATALOGUE_SOUND(zorviTriste)},
                                  {"ACTzorvi02Page05", CATALOGUE_SOUND(zorviRire)},
                                  {"ACTcochonPage05", CATALOGUE_SOUND(cochonTriste)},
                                  {"ACTcochon02Page05", CATALOGUE_SOUND(cochonRire)},
                                  {"ACTlapinPage05", CATALOGUE_SOUND(lapinTriste)},
                                  {"ACTlapin02Page05", CATALOGUE_SOUND(lapinRire)},
                                  {"ACTsapinPage05", CATALOGUE_SOUND(sapin)},
                                  {"ACTetoilePage05", CATALOGUE_SOUND(etoile)},
                                  {"ACTchaussettePage05", CATALOGUE_SOUND(chaussette)},
                                  {"ACTbolPage05", CATALOGUE_SOUND(cookiesBol)},
                                  {"ACTcadeau01Page05", CATALOGUE_SOUND(donnerCadeau)},
                                  {"ACTcadeau02Page05", CATALOGUE_SOUND(donnerCadeau)},
                                  {"ACTcadeau03Page05", CATALOGUE_SOUND(donnerCadeau)},
                              });
}

void page05_793::dragcadeauLapin(rt::TouchEvent&) {
    // At every pick-up, given or not; nothing sets the stocking back.
    child("chaussettePage05").gotoAndStop(2);
}

// Decides a release from the record alone. The rabbit's present let go over `zoneCochonPage05` is
// tested against `zoneLapinPage05`, misses and goes back to (183.8, 64.15), with no flag changed.
void page05_793::dropcadeau(Present& present) {
    rt::Runtime::current().debug("drop");
    auto& object = present.drag.object();
    // Only its own receiver's zone counts; anywhere else, another friend's zone too, is a miss.
    if (!pages::dropTest(object, child(present.zone))) {
        object.setPosition(present.home.x, present.home.y);
        return;
    }
    child(present.receiver).gotoAndStop(2);
    // `given` is dereferenced here so that the acceptance step receives the page's own flag, the
    // one the tick handler reads.
    pages::acceptDrop(object, pages::Acceptance()
                                  .withTwin(child(present.twin))
                                  .withFlag(*present.given)
                                  .withPlaceSound(CATALOGUE_SOUND(donnerCadeau)));
    // Reached on a hit only. A miss has returned above with its pick-up still subscribed, so that
    // present can be tried again.
    present.drag.unsubscribePickUp();
}

void page05_793::enterFrameArrowPage05(rt::Event&) {
    // Two presents given out of three still return here; the order in which they are given makes
    // no difference.
    if (!(lapinCadeauRecu && cochonCadeauRecu && zorviCadeauRecu))
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page05_793::timerStarWinComplete);
    // The scene, bubble and narration change at detection, while the reward alone waits for the
    // delay.
    show({"ACTcadeau01Page05", "ACTcadeau02Page05", "ACTcadeau03Page05"});
    show({"ACTzorvi02Page05", "ACTlapin02Page05", "ACTcochon02Page05"});
    hide({"ACTzorviPage05", "ACTlapinPage05", "ACTcochonPage05"});
    bubble().gotoAndStop(2);
    stepNarration(2);
    // Because the flags remain true, a further tick would otherwise restart the delay and step the
    // narration again.
    unsubscribeTick(&page05_793::enterFrameArrowPage05);
}

void page05_793::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
}
