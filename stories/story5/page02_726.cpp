// Story 5 page 2: trace brush over the hidden scene, nine checkpoints, the after state at the
// delay's end.
#include "stories/story5/page02_726.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"
#include "runtime/Runtime.h"

namespace {
// Drives a page whose hidden picture is uncovered by rubbing, with progress measured in
// checkpoints and not in area cleared. Stroke events are passed straight to the brush, while a
// separate subscription on the `mouse` clip reports checkpoints and raises the counter `i`. A tick
// handler compares `i` with this constant, starts the success delay on a match and removes itself.
// The friends, bubble and hotspots change when the delay ends, not at detection. The constant sets
// both the number of checkpoints subscribed and the count awaited, so the two can't drift apart.
constexpr int checkpointCount = 9;
}

void page02_726::construct() {
    addFrameScript(1, &page02_726::frame1);
}

void page02_726::frame1() {
    beginSetUp();
    brush.setUp(*this, child("persoCacher"), child("mouse"));
    // A count of 9 left from an earlier run would match on the first tick and finish the page
    // unrubbed.
    i = 0;
    timerStarWin = pages::createSuccessDelay(1000);
    hide({"ACTzorvi02Page02", "ACTlapin02Page02", "ACTcochon02Page02", "ACTcookies", "ACTbol"});
    subscribeStrokes(&page02_726::onDownzorviMaskPage02, &page02_726::onMovezorviMaskPage02,
                     &page02_726::onUpzorviMaskPage02);
    // The pattern pads the number to two digits, so 1 gives colision01 and 9 gives colision09. The
    // callback holds a plain `this`, so the page must outlive the subscription.
    subscribeCheckpoints(child("mouse"), "colision%02d", checkpointCount,
                         [this](int number) { checkpointReached(number); });
    subscribeTick(&page02_726::enterFrameArrowPage02);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage02", CATALOGUE_SOUND(zorviMecontent)},
                                  {"ACTzorvi02Page02", CATALOGUE_SOUND(zorviRire)},
                                  {"ACTcochonPage02", CATALOGUE_SOUND(cochonMecontent)},
                                  {"ACTcochon02Page02", CATALOGUE_SOUND(cochonRire)},
                                  {"ACTlapinPage02", CATALOGUE_SOUND(lapinMecontent)},
                                  {"ACTlapin02Page02", CATALOGUE_SOUND(lapinRire)},
                                  {"ACTsapinPage02", CATALOGUE_SOUND(sapin)},
                                  {"ACTetoilePage02", CATALOGUE_SOUND(etoile)},
                                  {"ACTchaussettePage02", CATALOGUE_SOUND(chaussette)},
                                  {"ACTchaussurePage02", CATALOGUE_SOUND(pauserChaussure)},
                                  {"ACTbol", CATALOGUE_SOUND(cookiesBol)},
                                  {"ACTcookies", CATALOGUE_SOUND(cookiesBol)},
                              });
}

void page02_726::onDownzorviMaskPage02(rt::PointerEvent& e) {
    brush.press(e);
}

void page02_726::onMovezorviMaskPage02(rt::PointerEvent& e) {
    brush.move(e);
}

void page02_726::onUpzorviMaskPage02(rt::PointerEvent& e) {
    brush.release(e);
}

void page02_726::checkpointReached(int number) {
    // The sound depends on which checkpoint is touched, not on how many have been: reaching number
    // 6 first plays it while `i` is still 0.
    if (number == 1 || number == 6)
        soundZorviV05::playfrotter();
    ++i;
    if (number == 1)
        rt::Runtime::current().debug("touch 1");
}

void page02_726::enterFrameArrowPage02(rt::Event&) {
    // This is a test for equality, so it relies on one report per checkpoint. A repeated report
    // would let the page finish with a checkpoint still untouched.
    if (i != checkpointCount)
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page02_726::timerStarWinComplete);
    // `i` stays at nine, so a handler left subscribed would start the delay again on the next
    // tick.
    unsubscribeTick(&page02_726::enterFrameArrowPage02);
}

void page02_726::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
    child("zorviPage02").gotoAndStop(2);
    child("lapinPage02").gotoAndStop(2);
    child("cochonPage02").gotoAndStop(2);
    bubble().gotoAndStop(2);
    show({"ACTzorvi02Page02", "ACTlapin02Page02", "ACTcochon02Page02"});
    hide({"ACTzorviPage02", "ACTlapinPage02", "ACTcochonPage02"});
    show({"ACTcookies", "ACTbol"});
    stepNarration(2);
}
