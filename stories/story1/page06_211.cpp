// Story 1 page 6: two repeatable switch taps; the story ends with the end-of-chapter sound.
#include "stories/story1/page06_211.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"

// Keeps the child's switch taps apart from the page's success. A tap on interupteur starts the
// garland and sets interupteurOFF; the per-frame check finds that flag, starts the success delay,
// moves the narration to step 2 and then unsubscribes itself. Later taps therefore still work the
// garland but no longer touch the success. The end of the delay gives the reward and moves the
// narration to step 3.
void page06_211::construct() {
    addFrameScript(1, &page06_211::frame1);
}

void page06_211::frame1() {
    beginSetUp();
    interupteurOFF = false;
    hide({"interupteur02"});
    timerStarWin = pages::createSuccessDelay(800);
    child("interupteur")
        .subscribe(rt::EventType::TouchBegin, this, &page06_211::onTouchTapinterupteur);
    child("interupteur02")
        .subscribe(rt::EventType::TouchBegin, this, &page06_211::onTouchTapinterupteur02);
    subscribeTick(&page06_211::enterFrameArrowPage06);
    hotspots.subscribe(
        *this, {
                   {"guirlandeLumineuse.ACTzorviPage06", CATALOGUE_SOUND(zorviNormal)},
                   {"guirlandeLumineuse.ACTgrimacePage06", CATALOGUE_SOUND(grimace)},
                   {"guirlandeLumineuse.ACTecureuilPage06", CATALOGUE_SOUND(ecureuilNormal)},
                   {"guirlandeLumineuse.ACTlapinPage06", CATALOGUE_SOUND(lapinNormal)},
                   {"ACTsapinPage06", CATALOGUE_SOUND(sapin)},
                   {"ACTetoilePage06", CATALOGUE_SOUND(etoile)},
               });
}

void page06_211::onTouchTapinterupteur(rt::TouchEvent&) {
    interupteurOFF = true;
    child("guirlandeLumineuse").gotoAndPlay(2);
    show({"interupteur02"});
    soundZorviV05::playinterrupteur();
    soundZorviV05::playgrimace();
}

// Leaves interupteurOFF set: a tap here puts the garland back on frame 1 but does not call off a
// success that the first tap has earned.
void page06_211::onTouchTapinterupteur02(rt::TouchEvent&) {
    child("guirlandeLumineuse").gotoAndStop(1);
    hide({"interupteur02"});
    soundZorviV05::playinterrupteur();
    // Only the newest playback, whoever started it; earlier ones play on.
    CATALOGUE_SOUND(grimace).stopLatest();
}

void page06_211::enterFrameArrowPage06(rt::Event&) {
    if (!interupteurOFF)
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page06_211::timerStarWinComplete);
    bubble().setVisible(false);
    stepNarration(2);
    // interupteurOFF stays true, so without this the check would start the delay and repeat
    // narration step 2 on every frame.
    unsubscribeTick(&page06_211::enterFrameArrowPage06);
}

void page06_211::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::finChapitre);
    stepNarration(3);
}
