// Story 3 page 2: three logs with release tests against the fireplace; the fire lights at the
// detection.
#include "stories/story3/page02_382.h"

#include "audio/soundZorviV05.h"
#include "pages/DropTest.h"
#include "pages/Success.h"
#include "runtime/Runtime.h"

#include <string>

namespace {
// Lets three logs be dropped on the fireplace and rewards the page once all are in. Each log is a
// Draggable whose put-down runs dropbuche, which tests the release and passes the shared counter
// to the acceptance. The tick handler compares that counter with logCount, lights the fire, starts
// the success delay and leaves the tick; the delay's end gives the reward.
constexpr int logCount = 3;

// logName(2) gives "buche02". The zero is fixed text, so the two-digit pattern holds for numbers 1
// to 9.
std::string logName(int number) {
    return "buche0" + std::to_string(number);
}
} // namespace

void page02_382::construct() {
    addFrameScript(1, &page02_382::frame1);
}

void page02_382::frame1() {
    beginSetUp();
    timerStarWin = pages::createSuccessDelay(800);
    hide({"buche01Chemine", "buche02Chemine", "buche03Chemine", "ACTzorvi02Page02", "ACTfeu"});
    i = 0;
    const auto style = pages::DragStyle().withDepth(29).withHeldScale(1.3).withPickUpSound(
        CATALOGUE_SOUND(buchePrend));
    for (int n = 1; n <= logCount; ++n) {
        // Adding at the end of a deque does not move its elements, so the logs already subscribed
        // keep their addresses.
        auto& buche = buches.emplace_back(*this, child(logName(n)), style);
        buche.subscribePickUp();
        // The number is captured by value: each handler keeps its own log after the loop variable
        // has moved on.
        buche.subscribePutDown([this, n](rt::TouchEvent& e) { dropbuche(n, e); });
    }
    subscribeTick(&page02_382::enterFrameArrowPage02);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage02", CATALOGUE_SOUND(zorviTriste)},
                                  {"ACTzorvi02Page02", CATALOGUE_SOUND(zorviNormal)},
                                  {"ACTcochonPage02", CATALOGUE_SOUND(glacon)},
                                  {"ACTcheminee", CATALOGUE_SOUND(cheminee)},
                                  {"ACTfeu", CATALOGUE_SOUND(feu)},
                              });
}

void page02_382::dropbuche(int number, rt::TouchEvent&) {
    rt::Runtime::current().debug("drop");
    // Log numbers start at 1 and the deque at 0, so log 3 is buches[2].
    auto& buche = buches[number - 1];
    if (!pages::dropTest(buche.object(), child("zonePage02")))
        return;
    pages::acceptDrop(buche.object(), pages::Acceptance()
                                          .withTwin(child(logName(number) + "Chemine"))
                                          .withCounter(i)
                                          .withPlaceSound(CATALOGUE_SOUND(buchePause)));
    // The first log drops its pick-up, the others their put-down; hidden, none is touched again.
    if (number == 1)
        buche.unsubscribePickUp();
    else
        buche.unsubscribePutDown();
}

void page02_382::enterFrameArrowPage02(rt::Event&) {
    if (i != logCount)
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page02_382::timerStarWinComplete);
    child("zorviPage02").gotoAndStop(2);
    child("feu").gotoAndPlay(2);
    soundZorviV05::playfeu();
    hide({"ACTzorviPage02"});
    show({"ACTzorvi02Page02", "ACTfeu"});
    stepNarration(2);
    // The counter stays at 3, so the detection would repeat at each tick if it remained
    // subscribed.
    unsubscribeTick(&page02_382::enterFrameArrowPage02);
}

void page02_382::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
}
