// Story 4 page 5: four decorations, release tests against one shared zone, placed twins.
#include "stories/story4/page05_624.h"

#include "audio/soundZorviV05.h"
#include "pages/DropTest.h"
#include "pages/Success.h"

namespace {

// Pairs a draggable clip with the clip that stands for it once it has been placed.
struct Decoration {
    const char* name;
    const char* twin;
};

// Read by three loops: hiding the twins at set-up, building the draggables, and hiding the twins
// again at the reward. A row added here takes part in all of them.
constexpr Decoration decorationTable[] = {
    {"guiPage05", "gui02Page05"},
    {"gingermanPage05", "gingerman02Page05"},
    {"pommeDePinPage05", "pommeDePin02Page05"},
    {"houxPage05", "houx02Page05"},
};
// Must equal the number of rows above. With a larger value i would never reach it; with a smaller
// one the page would be rewarded before all decorations were placed.
constexpr int decorationCount = 4;

} // namespace

void page05_624::construct() {
    addFrameScript(1, &page05_624::frame1);
}

void page05_624::frame1() {
    beginSetUp();
    timerStarWin = pages::createSuccessDelay(800);
    for (const auto& d : decorationTable)
        child(d.twin).setVisible(false);
    hide({"ACTzorvi02Page05", "ACTcouronne02Page05"});
    i = 0;
    const auto style = pages::DragStyle().withDepth(25).withHeldScale(1.3).withPickUpSound(
        CATALOGUE_SOUND(prendreObjet));
    for (const auto& d : decorationTable) {
        // The put-down callback below keeps a reference to this element. That is sound because a
        // deque does not move its elements when more are added at the end; a vector could leave
        // the reference dangling. The twin's name is captured as a pointer to a string literal,
        // which lives as long as the program.
        auto& decoration = decorations.emplace_back(*this, child(d.name), style);
        decoration.subscribePickUp();
        decoration.subscribePutDown([this, &decoration, twin = d.twin](rt::TouchEvent&) {
            dropDecoration(decoration, twin);
        });
    }
    subscribeTick(&page05_624::enterFrameArrowPage05);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage05", CATALOGUE_SOUND(zorviNormal)},
                                  {"ACTzorvi02Page05", CATALOGUE_SOUND(zorviContent)},
                                  {"ACTcouronnePage05", CATALOGUE_SOUND(couronne)},
                                  {"ACTcouronne02Page05", CATALOGUE_SOUND(couronne)},
                                  {"ACTlugePage05", CATALOGUE_SOUND(neige)},
                                  {"ACTlettrePage05", CATALOGUE_SOUND(lettre)},
                              });
}

// A release outside the zone changes nothing here: i keeps its value and the pick-up stays
// subscribed, so the child can try again.
void page05_624::dropDecoration(pages::Draggable& decoration, const char* twin) {
    if (!pages::dropTest(decoration.object(), child("zonePage05")))
        return;
    pages::acceptDrop(decoration.object(), pages::Acceptance()
                                               .withTwin(child(twin))
                                               .withCounter(i)
                                               .withPlaceSound(CATALOGUE_SOUND(pauserObjet)));
    // A placed decoration can no longer be picked up, which keeps it from being carried back to
    // the zone and counted a second time.
    decoration.unsubscribePickUp();
}

// i rises from 0 to 4, one step per accepted decoration, in whatever order they come. Removing the
// handler at 4 keeps the delay from being started on later ticks.
void page05_624::enterFrameArrowPage05(rt::Event&) {
    if (i != decorationCount)
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page05_624::timerStarWinComplete);
    unsubscribeTick(&page05_624::enterFrameArrowPage05);
}

void page05_624::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
    child("zorviPage05").gotoAndStop(2);
    hide({"couronnePage05"});
    // The placed twins leave together with the wreath clip hidden just above; otherwise they would
    // remain on the page without it.
    for (const auto& d : decorationTable)
        child(d.twin).setVisible(false);
    show({"ACTzorvi02Page05", "ACTcouronne02Page05"});
    hide({"ACTzorviPage05", "ACTcouronnePage05"});
    stepNarration(2);
}
