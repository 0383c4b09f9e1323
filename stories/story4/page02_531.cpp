// Story 4 page 2: four letters with paused animations, hover tests armed at the first pick-up.
#include "stories/story4/page02_531.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"

#include <cstdio>
#include <string>

namespace {

// Bounds both set-up loops and is also the value i must reach, so the letters built and the
// letters expected cannot drift apart.
constexpr int letterCount = 4;

// Builds a clip name with a two-digit number: "lettre" and 3 give "lettre03". The buffer holds 31
// characters plus the terminator, and snprintf would cut a longer name short.
std::string numbered(const char* stem, int number) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d", stem, number);
    return name;
}

} // namespace

void page02_531::construct() {
    addFrameScript(1, &page02_531::frame1);
}

void page02_531::frame1() {
    beginSetUp();
    i = 0;
    timerStarWin = pages::createSuccessDelay(700);
    for (int n = 1; n <= letterCount; ++n)
        child(numbered("lettreRanger", n)).setVisible(false);
    hide({"ACTzorvi02Page02", "ACTlapin02Page02", "ACTlettreLapinPage02"});
    const auto style = pages::DragStyle()
                           .withDepth(34)
                           .withPose(pages::HeldPose::pausedAnimation)
                           .withPickUpSound(CATALOGUE_SOUND(lettre));
    // Both deques grow by one entry per pass, so letter n sits at index n - 1 in each. A deque
    // also keeps its elements in place while it grows at the end.
    for (int n = 1; n <= letterCount; ++n) {
        auto& lettre = lettres.emplace_back(*this, child(numbered("lettre", n)), style);
        // Built here but not yet subscribed: a letter already lying over the zone is not put away
        // before the child has picked it up.
        collisions.emplace_back(*this, lettre.object(), child("zonePage02"),
                                [this, n] { putLetterAway(n); });
        lettre.subscribePickUp([this, n](rt::TouchEvent&) { subscribeCollision(n); });
        // No release test is passed, since the hover test decides on its own when a letter is put
        // away.
        lettre.subscribePutDown();
    }
    subscribeTick(&page02_531::enterFrameArrowPage02);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage02", CATALOGUE_SOUND(zorviEtonne)},
                                  {"ACTzorvi02Page02", CATALOGUE_SOUND(zorviContent)},
                                  {"ACTlapinPage02", CATALOGUE_SOUND(lapinEtonne)},
                                  {"ACTlapin02Page02", CATALOGUE_SOUND(lapinRire)},
                                  {"ACTlugePage02", CATALOGUE_SOUND(neige)},
                                  {"ACTlettreLapinPage02", CATALOGUE_SOUND(lettre)},
                                  {"ACTboitePage02", CATALOGUE_SOUND(lugeBoiteLapin)},
                                  {"ACTpommeDePinPage02", CATALOGUE_SOUND(pommeDePin)},
                              });
}

void page02_531::subscribeCollision(int number) {
    // A second subscription of the same test adds nothing.
    collisions[number - 1].subscribe();
}

// Takes the letter's number, not its index: 3 reaches lettres[2] and the twin "lettreRanger03".
// The counter handed over here is the page's i, which nothing else raises after the set-up.
void page02_531::putLetterAway(int number) {
    pages::acceptDrop(lettres[number - 1].object(),
                      pages::Acceptance()
                          .withTwin(child(numbered("lettreRanger", number)))
                          .withCounter(i)
                          .withPlaceSound(CATALOGUE_SOUND(lugeBoiteLapin)));
}

// Tests for equality, so it relies on each letter being counted once and i passing through exactly
// 4. It then removes itself, which keeps the delay from being started again.
void page02_531::enterFrameArrowPage02(rt::Event&) {
    if (i != letterCount)
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page02_531::timerStarWinComplete);
    unsubscribeTick(&page02_531::enterFrameArrowPage02);
}

void page02_531::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
    for (auto name : {"zorviPage02", "lugePage02", "lapinPage02"})
        child(name).gotoAndStop(2);
    show({"ACTzorvi02Page02", "ACTlapin02Page02", "ACTlettreLapinPage02"});
    hide({"ACTzorviPage02", "ACTlapinPage02"});
    show({"ACTboitePage02"});
    // The fourth letter's placed twin, made visible when that letter was put away, is taken off
    // again; the twins of the other three stay as they are.
    hide({"lettreRanger04"});
    stepNarration(2);
}
