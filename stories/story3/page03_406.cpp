// Story 3 page 3: a bounded slide whose goal test starts both the melt and the success delay;
// the push sound plays at the first frame the pig is held.
#include "stories/story3/page03_406.h"

#include "audio/soundZorviV05.h"
#include "pages/DropTest.h"
#include "pages/Success.h"

// A hit on the goal sets off two timers at once: the short one starts the pig's thaw and swaps the
// hotspots, the long one changes hero, bubble and narration and gives the reward. Until then the
// touch handlers keep a held flag that the frame-driven push sound reads.
void page03_406::construct() {
    addFrameScript(1, &page03_406::frame1);
}

void page03_406::frame1() {
    beginSetUp();
    timerObjet = rt::Timer::create(20);
    timerObjet2 = pages::createSuccessDelay(4160);
    hide({"ACTzorvi02Page03", "ACTcochonPage03"});
    cochonPousser = false;
    // Runs from x 75 to 575 with a height of 1, so the pig can only slide sideways.
    zone = rt::Rect{75, 350, 500, 1};
    child("feu").gotoAndPlay(2);
    cochon.emplace(*this, child("cochonPage03"), pages::DragStyle().withBounds(zone));
    pousser.emplace(*this, cochonPousser, CATALOGUE_SOUND(pousser));
    child("cochonPage03").subscribe(rt::EventType::TouchBegin, this, &page03_406::dragcochonPage03);
    subscribeTick(&page03_406::enterFramecochonPousser);
    child("cochonPage03").subscribe(rt::EventType::TouchEnd, this, &page03_406::dropcochonPage03);
    goal = &child("zonePage03");
    subscribeTick(&page03_406::enterFrameCollisioncochonPage03);
    // The hidden clips get their sounds here too, so showing them later is enough to bring them
    // into play.
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage03", CATALOGUE_SOUND(zorviEtonne)},
                                  {"ACTzorvi02Page03", CATALOGUE_SOUND(zorviRire)},
                                  {"ACTcochonPage03", CATALOGUE_SOUND(cochonTriste)},
                                  {"ACTcheminee", CATALOGUE_SOUND(cheminee)},
                                  {"ACTfeu", CATALOGUE_SOUND(feu)},
                              });
}

void page03_406::dragcochonPage03(rt::TouchEvent& e) {
    cochon->pickUp(e);
    cochonPousser = true;
}

// Polls until check() reports true, then stops, so later pick-ups cue no second push sound. A
// touch that begins and ends between two frames leaves the flag false, and the cue waits for the
// next hold.
void page03_406::enterFramecochonPousser(rt::Event&) {
    if (pousser->check())
        unsubscribeTick(&page03_406::enterFramecochonPousser);
}

void page03_406::dropcochonPage03(rt::TouchEvent& e) {
    cochon->putDown(e);
    cochonPousser = false;
}

void page03_406::enterFrameCollisioncochonPage03(rt::Event&) {
    if (!pages::dropTest(cochon->object(), *goal))
        return;
    // Subscribed before the start so that the completion finds its handler.
    timerObjet->subscribe(rt::EventType::TimerComplete, this, &page03_406::timerObjetSerpent);
    timerObjet->start();
    pages::startSuccessDelay(*timerObjet2, this, &page03_406::timerObjetSerpent2);
    // Cleared here because the finger may still be down; with the pick-up handler removed below,
    // nothing sets it again.
    cochonPousser = false;
    unsubscribeTick(&page03_406::enterFrameCollisioncochonPage03);
    // A drag in progress goes on until its finger lifts; the pig is not picked up again.
    child("cochonPage03")
        .unsubscribe(rt::EventType::TouchBegin, this, &page03_406::dragcochonPage03);
}

// The hero's hotspot changes with the thaw, from the zorviEtonne sound to zorviRire, while his
// picture waits for the longer delay.
void page03_406::timerObjetSerpent(rt::Event&) {
    child("cochonPage03").gotoAndPlay(2);
    hide({"ACTzorviPage03"});
    show({"ACTzorvi02Page03", "ACTcochonPage03"});
    soundZorviV05::playfondre();
    timerObjet->unsubscribe(rt::EventType::TimerComplete, this, &page03_406::timerObjetSerpent);
}

void page03_406::timerObjetSerpent2(rt::Event&) {
    child("zorviPage03").gotoAndStop(2);
    bubble().gotoAndStop(2);
    stepNarration(2);
    pages::rewardPage(*this, pages::SuccessSound::starWin);
    timerObjet2->unsubscribe(rt::EventType::TimerComplete, this, &page03_406::timerObjetSerpent2);
}
