// Story 1 page 1: slide the fir tree; its goal test is the page's success check.
#include "stories/story1/page01_61.h"

#include "audio/soundZorviV05.h"
#include "pages/DropTest.h"
#include "pages/Success.h"

// Each stage switches on the next. Set-up hides the end-state clips and makes the tree draggable,
// and a frame test compares the tree with its goal. The first hit starts the success delay and
// shuts off further pick-ups, and the end of the delay reveals the clips and gives the reward. The
// timer, drag helper and goal pointer that the handlers use are all filled by frame1.
void page01_61::construct() {
    addFrameScript(1, &page01_61::frame1);
}

void page01_61::frame1() {
    beginSetUp();
    timerObjet = pages::createSuccessDelay(800);
    // Spans x 20 to 420 but is only 1 high, which keeps the drag on a horizontal line.
    zone = rt::Rect{20, 180, 400, 1};
    sapin.emplace(*this, child("sapinPage01"),
                  pages::DragStyle().withBounds(zone).withPickUpSound(CATALOGUE_SOUND(tirer)));
    hide({"zorviPage01", "sapin2Page01", "ACTzorviPage01", "ACTlapinPage01", "ACTecureuilPage01",
          "ACTsapinPage01"});
    child("sapinPage01").subscribe(rt::EventType::TouchBegin, this, &page01_61::dragsapinPage01);
    child("sapinPage01").subscribe(rt::EventType::TouchEnd, this, &page01_61::dropsapinPage01);
    goal = &child("zonePage01");
    subscribeTick(&page01_61::enterFrameCollisionsapinPage01);
    hotspots.subscribe(*this, {
                                  {"ACTportePage01", CATALOGUE_SOUND(porte)},
                                  {"ACTzorviPage01", CATALOGUE_SOUND(zorviNormal)},
                                  {"ACTecureuilPage01", CATALOGUE_SOUND(ecureuilRire)},
                                  {"ACTlapinPage01", CATALOGUE_SOUND(lapinContent)},
                                  {"ACTsapinPage01", CATALOGUE_SOUND(sapin)},
                              });
}

// Runs on every pick-up, so lifting the tree again before the goal sets bubble and narration to
// step 2 once more.
void page01_61::dragsapinPage01(rt::TouchEvent& e) {
    sapin->pickUp(e);
    bubble().gotoAndStop(2);
    stepNarration(2);
}

void page01_61::dropsapinPage01(rt::TouchEvent& e) {
    sapin->putDown(e);
}

// Tested on frames, not on release, so the goal can be reached with the finger still down.
void page01_61::enterFrameCollisionsapinPage01(rt::Event&) {
    if (!pages::dropTest(sapin->object(), *goal))
        return;
    pages::startSuccessDelay(*timerObjet, this, &page01_61::timerObjetporte);
    // Without this, the next frame would start the delay again.
    unsubscribeTick(&page01_61::enterFrameCollisionsapinPage01);
    child("sapinPage01").unsubscribe(rt::EventType::TouchBegin, this, &page01_61::dragsapinPage01);
}

void page01_61::timerObjetporte(rt::Event&) {
    child("sapinPage01").gotoAndStop(2);
    pages::rewardPage(*this, pages::SuccessSound::starWin);
    show({"zorviPage01", "sapin2Page01", "ACTzorviPage01", "ACTlapinPage01", "ACTecureuilPage01",
          "ACTsapinPage01"});
    bubble().gotoAndStop(3);
    stepNarration(3);
    timerObjet->unsubscribe(rt::EventType::TimerComplete, this, &page01_61::timerObjetporte);
}
