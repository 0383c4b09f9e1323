// Story 1 page 4: trace brush, sixteen checkpoints, the progress clip etat1.
#include "stories/story1/page04_147.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"

namespace {
// Follows a finger tracing a garland and counts the checkpoints it passes. Pointer events go
// straight to the brush, while the clip "mouse" is tested against sixteen checkpoint clips. Each
// one reached moves the progress clip on a frame and raises the counter. A tick handler sees the
// count reach sixteen and starts a delay of 1000, after which the reward plays and the page
// changes to its finished look.
constexpr int checkpointCount = 16;
}

void page04_147::construct() {
    addFrameScript(1, &page04_147::frame1);
}

void page04_147::frame1() {
    beginSetUp();
    // Comes before the stroke handlers are subscribed, since they do nothing but forward to this
    // brush.
    brush.setUp(*this, child("guirlandeNonPointille"), child("mouse"));
    i = 0;
    timerStarWin = pages::createSuccessDelay(1000);
    // The fir tree's hotspot is hidden along with the 02 set and so stays silent until the garland
    // is traced.
    hide({"ACTzorvi02Page04", "ACTlapin02Page04", "ACTecureuil02Page04", "ACTsapinPage04"});
    subscribeStrokes(&page04_147::onDownzorviMaskPage04, &page04_147::onMovezorviMaskPage04,
                     &page04_147::onUpzorviMaskPage04);
    // The format and count yield page04Collision01 to page04Collision16, the names registered for
    // this page. The callback receives the checkpoint's number.
    subscribeCheckpoints(child("mouse"), "page04Collision%02d", checkpointCount,
                         [this](int number) { checkpointReached(number); });
    subscribeTick(&page04_147::enterFrameArrowPage04);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage04", CATALOGUE_SOUND(zorviNormal)},
                                  {"ACTzorvi02Page04", CATALOGUE_SOUND(zorviContent)},
                                  {"ACTecureuilPage04", CATALOGUE_SOUND(ecureuilNormal)},
                                  {"ACTecureuil02Page04", CATALOGUE_SOUND(ecureuilContent)},
                                  {"ACTlapinPage04", CATALOGUE_SOUND(lapinNormal)},
                                  {"ACTlapin02Page04", CATALOGUE_SOUND(lapinContent)},
                                  {"ACTsapinPage04", CATALOGUE_SOUND(sapin)},
                              });
}

void page04_147::onDownzorviMaskPage04(rt::PointerEvent& e) {
    brush.press(e);
}

void page04_147::onMovezorviMaskPage04(rt::PointerEvent& e) {
    brush.move(e);
}

void page04_147::onUpzorviMaskPage04(rt::PointerEvent& e) {
    brush.release(e);
}

void page04_147::checkpointReached(int number) {
    child("etat1").nextFrame();
    ++i;
    // Only odd checkpoints play the sound: 1, 3, 5 and so on to 15, eight sounds for sixteen
    // checkpoints. The counter and progress clip still move at every one.
    if (number % 2 == 1)
        soundZorviV05::playtracer();
}

void page04_147::enterFrameArrowPage04(rt::Event&) {
    // The count ignores order, so the garland may be traced from either end or in several strokes.
    if (i != checkpointCount)
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page04_147::timerStarWinComplete);
    // The counter keeps its value of 16, so staying subscribed would start the delay again on
    // every tick.
    unsubscribeTick(&page04_147::enterFrameArrowPage04);
}

void page04_147::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
    child("zorviPage04").gotoAndStop(2);
    show({"ACTzorvi02Page04", "ACTlapin02Page04", "ACTecureuil02Page04", "ACTsapinPage04"});
    hide({"ACTzorviPage04", "ACTlapinPage04", "ACTecureuilPage04"});
    // Sets the final frame outright instead of stepping to it. Sixteen steps from frame 1 end on
    // 17, so 18 is one further, reached only here.
    child("etat1").gotoAndStop(18);
    stepNarration(2);
}
