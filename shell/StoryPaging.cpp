// The root's story frames and the next and previous buttons that move the story shown.
// Every story frame places its own nextBtn and prevBtn on that frame only, so each arrival
// builds fresh buttons: the handlers of stories visited earlier stay on buttons that are gone.
#include "shell/RootClip.h"

#include "audio/soundZorviV05.h"
#include "shell/RefsX.h"

namespace shell {

// Runs the paging of the five stories. Each story frame sets its own counter to 1 and subscribes
// its pair of click handlers through armPaging. A handler passes its story clip and counter to
// turnForward or turnBack, which move both by one step and go to "mainMenu" once the counter
// leaves the range 1 to 6. Stories 2 and 5 then read the changed counter to switch a shared flag
// or stop the music.
void rootClip::armPaging(PagingHandler next, PagingHandler previous) {
    child("nextBtn").subscribe(rt::EventType::Click, this, next);
    child("prevBtn").subscribe(rt::EventType::Click, this, previous);
}

void rootClip::frame21() {
    i = 1;
    armPaging(&rootClip::onTouchTapNextBtn, &rootClip::onTouchTapprevBtn);
    stop();
}

void rootClip::frame31() {
    i02 = 1;
    armPaging(&rootClip::onTouchTapNextBtn02, &rootClip::onTouchTapprevBtn02);
}

void rootClip::frame41() {
    i03 = 1;
    armPaging(&rootClip::onTouchTapNextBtn03, &rootClip::onTouchTapprevBtn03);
}

void rootClip::frame51() {
    i04 = 1;
    armPaging(&rootClip::onTouchTapNextBtn04, &rootClip::onTouchTapprevBtn04);
}

void rootClip::frame61() {
    i05 = 1;
    armPaging(&rootClip::onTouchTapNextBtn05, &rootClip::onTouchTapprevBtn05);
}

// The counter comes in by reference, so the caller's member changes and the handler can test the
// new page after the call. A click on page 6 makes it 7, which leaves for the menu.
void rootClip::turnForward(std::string_view storyClip, std::int32_t& counter) {
    soundZorviV05::playonglets();
    child(storyClip).nextFrame();
    ++counter;
    if (counter > 6)
        gotoAndStop("mainMenu");
}

void rootClip::turnBack(std::string_view storyClip, std::int32_t& counter) {
    soundZorviV05::playonglets();
    child(storyClip).prevFrame();
    // Going back from page 1 makes the counter 0, which leaves for the menu.
    --counter;
    if (counter < 1)
        gotoAndStop("mainMenu");
}

void rootClip::stopMusicLayers() {
    soundZorviV05::stop(soundZorviV05::stopnoel01);
    soundZorviV05::stop(soundZorviV05::stopnoel02);
    soundZorviV05::stop(soundZorviV05::stopnoel03);
    soundZorviV05::stop(soundZorviV05::stopnoel04);
    soundZorviV05::stop(soundZorviV05::stopnoel05);
}

void rootClip::onTouchTapNextBtn(rt::PointerEvent&) {
    turnForward("histoire001Clip", i);
}

// Both tests see the page just reached: moving from 5 to 6 clears the flag, and moving from 6 to
// 7, which leaves the story, sets it again.
void rootClip::onTouchTapNextBtn02(rt::PointerEvent&) {
    turnForward("histoire002Clip", i02);
    if (i02 > 6)
        RefsX::shakeIt04 = true;
    if (i02 == 6)
        RefsX::shakeIt04 = false;
}

void rootClip::onTouchTapNextBtn03(rt::PointerEvent&) {
    turnForward("histoire003Clip", i03);
}

void rootClip::onTouchTapNextBtn04(rt::PointerEvent&) {
    turnForward("histoire004Clip", i04);
}

void rootClip::onTouchTapNextBtn05(rt::PointerEvent&) {
    turnForward("histoire005Clip", i05);
    // The layers stop here only on leaving the story past page 6; turning between earlier pages
    // lets them play on.
    if (i05 > 6)
        stopMusicLayers();
}

void rootClip::onTouchTapprevBtn(rt::PointerEvent&) {
    turnBack("histoire001Clip", i);
}

void rootClip::onTouchTapprevBtn02(rt::PointerEvent&) {
    turnBack("histoire002Clip", i02);
    // Page 5 can only be reached backwards from page 6, where the flag was cleared, so it is set
    // again here.
    if (i02 == 5)
        RefsX::shakeIt04 = true;
}

void rootClip::onTouchTapprevBtn03(rt::PointerEvent&) {
    turnBack("histoire003Clip", i03);
}

void rootClip::onTouchTapprevBtn04(rt::PointerEvent&) {
    turnBack("histoire004Clip", i04);
}

void rootClip::onTouchTapprevBtn05(rt::PointerEvent&) {
    turnBack("histoire005Clip", i05);
    // Stepping back from 6 to 5 stops the layers, so page 6's neighbours are both reached with
    // them stopped.
    if (i05 == 5)
        stopMusicLayers();
}

} // namespace shell
