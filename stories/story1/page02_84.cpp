// Story 1 page 2: eight baubles, hover tests against one shared zone, swap at detection.
#include "stories/story1/page02_84.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"
#include "runtime/Runtime.h"

#include <functional>
#include <string>

namespace {
// Sets up eight draggable baubles, each with its own overlap test against one shared zone. A
// bauble that reaches the zone is accepted by hangBauble, which names its twin on the tree and
// hands over the shared counter. A tick handler waits for that counter to reach eight, then swaps
// the characters' hotspots, advances the narration and starts the delay that ends in the reward.
constexpr int baubleCount = 8;
}

void page02_84::construct() {
    addFrameScript(1, &page02_84::frame1);
}

void page02_84::frame1() {
    beginSetUp();
    timerStarWin = pages::createSuccessDelay(800);
    for (int n = 1; n <= baubleCount; ++n)
        child("bouleSapin" + std::to_string(n)).setVisible(false);
    // These are the hotspots for the finished tree; enterFrameArrowPage02 exchanges them with the
    // first three.
    hide({"ACTzorvi02Page02", "ACTlapin02Page02", "ACTecureuil02Page02"});
    // Touches on the box's drawing reach the baubles beneath it.
    child("boite").setMouseEnabled(false);
    i = 0;
    const auto style = pages::DragStyle().withDepth(39).withHeldScale(1.3).withPickUpSound(
        CATALOGUE_SOUND(prendre));
    for (int n = 1; n <= baubleCount; ++n) {
        // The drag and its test stay in use after the loop, so they must not move in memory. A
        // deque keeps references to its elements valid when more are added at the end; a vector
        // could relocate them.
        auto& boule = boules.emplace_back(*this, child("boule" + std::to_string(n)), style);
        boule.subscribePickUp();
        boule.subscribePutDown(std::bind_front(&page02_84::dropboule, this));
        // The number is captured by value, so each test keeps its own: the third one calls
        // hangBauble(3) even after the loop has moved on.
        collisions
            .emplace_back(*this, boule.object(), child("zonePage02"), [this, n] { hangBauble(n); })
            .subscribe();
    }
    subscribeTick(&page02_84::enterFrameArrowPage02);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage02", CATALOGUE_SOUND(zorviEtonne)},
                                  {"ACTzorvi02Page02", CATALOGUE_SOUND(zorviRire)},
                                  {"ACTecureuilPage02", CATALOGUE_SOUND(ecureuilEtonne)},
                                  {"ACTecureuil02Page02", CATALOGUE_SOUND(ecureuilRire)},
                                  {"ACTlapinPage02", CATALOGUE_SOUND(lapinEtonne)},
                                  {"ACTlapin02Page02", CATALOGUE_SOUND(lapinRire)},
                                  {"ACTsapinPage02", CATALOGUE_SOUND(sapin)},
                              });
}

// Release decides nothing on this page, since the overlap tests accept a bauble while it is being
// moved.
void page02_84::dropboule(rt::TouchEvent&) {
    rt::Runtime::current().debug("drop");
}

// The number ties a bauble to its place: 3 takes boule3 and gives bouleSapin3 as its twin.
void page02_84::hangBauble(int number) {
    const std::string n = std::to_string(number);
    pages::acceptDrop(child("boule" + n), pages::Acceptance()
                                              .withTwin(child("bouleSapin" + n))
                                              .withCounter(i)
                                              .withPlaceSound(CATALOGUE_SOUND(accrocher)));
}

void page02_84::enterFrameArrowPage02(rt::Event&) {
    // The comparison is exact, so each bauble must count once: at 7 the page waits, and a count
    // that jumped past 8 would never finish it.
    if (i != baubleCount)
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page02_84::timerStarWinComplete);
    child("zorviPage02").gotoAndStop(2);
    child("boite").gotoAndStop(2);
    show({"ACTzorvi02Page02", "ACTlapin02Page02", "ACTecureuil02Page02"});
    hide({"ACTzorviPage02", "ACTlapinPage02", "ACTecureuilPage02"});
    stepNarration(2);
    // The counter stays at 8, so a handler left subscribed would restart the delay on the next
    // tick.
    unsubscribeTick(&page02_84::enterFrameArrowPage02);
}

void page02_84::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
}
