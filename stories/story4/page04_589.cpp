// Story 4 page 4: the shears with a held animation, a per-frame cut test of three zones.
#include "stories/story4/page04_589.h"

#include "audio/soundZorviV05.h"
#include "pages/DropTest.h"
#include "pages/Success.h"

namespace {

// Tests the shears against three cut zones on every frame and ends the page once each has dropped
// its sprig. The constant table names the zones, sprigs and flags; set-up resolves it into clip
// and flag pointers, which the cut test walks. A hit starts the sprig's animation, sets its flag
// and spends the zone. A second per-frame check waits for the three flags, then starts the success
// delay.
struct CutZone {
    const char* zone;
    // The numbers run in opposite directions: zone01Page04 drops houx03 and zone03Page04 drops
    // houx01.
    const char* sprig;
    // A pointer to member, because the constant table exists without a page; frame1 binds it to
    // this page's own flag.
    bool page04_589::*fallen;
};

// The three cut tests, in their order.
constexpr CutZone cutZones[] = {
    {"zone01Page04", "houx03", &page04_589::houx03Tomber},
    {"zone02Page04", "houx02", &page04_589::houx02Tomber},
    {"zone03Page04", "houx01", &page04_589::houx01Tomber},
};

} // namespace

void page04_589::construct() {
    addFrameScript(1, &page04_589::frame1);
}

void page04_589::frame1() {
    beginSetUp();
    houx01Tomber = houx02Tomber = houx03Tomber = false;
    hide({"secateurPoser"});
    timerStarWin = pages::createSuccessDelay(1000);
    hide({"ACTzorvi02Page04", "ACTrenard02Page04", "ACTsecateurPage04", "ACThouxPage04"});
    // Must be filled before the touch handlers and the cut test run, since they use the optional
    // without checking it.
    secateur.emplace(*this, child("secateur"),
                     pages::DragStyle()
                         .withDepth(30)
                         .withPose(pages::HeldPose::heldAnimationUndone)
                         .withPickUpSound(CATALOGUE_SOUND(secateur)));
    child("secateur").subscribe(rt::EventType::TouchBegin, this, &page04_589::dragsecateur);
    child("secateur").subscribe(rt::EventType::TouchEnd, this, &page04_589::dropsecateur);
    // Emptied first so that running the set-up again does not list a zone twice.
    cuts.clear();
    for (const auto& cut : cutZones)
        cuts.push_back({&child(cut.zone), &child(cut.sprig), &(this->*cut.fallen)});
    subscribeTick(&page04_589::enterFrameCollision01);
    subscribeTick(&page04_589::enterFrameArrowPage04);
    hotspots.subscribe(*this,
                       {
                           {"ACTzorviPage04", CATALOGUE_SOUND(zorviTriste)},
                           {"ACTzorvi02Page04", CATALOGUE_SOUND(zorviRire)},
                           {"ACTrenardPage04", CATALOGUE_SOUND(renardTriste)},
                           {"ACTrenard02Page04", CATALOGUE_SOUND(renardRire)},
                           {"ACTlugePage04", CATALOGUE_SOUND(neige)},
                           {"ACTlettrePage04", CATALOGUE_SOUND(lettre)},
                           {"ACTsecateurPage04", CATALOGUE_SOUND(secateur)},
                           {"ACThouxPage04", CATALOGUE_SOUND(houxBuisson)},
                           {"ACTguiPage04", CATALOGUE_SOUND(pauserObjet), pages::HotspotInput::tap},
                           {"ACTbuissonPage04", CATALOGUE_SOUND(houxBuisson)},
                       });
}

void page04_589::dragsecateur(rt::TouchEvent& e) {
    secateur->pickUp(e);
}

void page04_589::dropsecateur(rt::TouchEvent& e) {
    secateur->putDown(e);
}

void page04_589::enterFrameCollision01(rt::Event&) {
    // Three independent tests in this order; none reads the flags, so only a spent zone's
    // empty frame keeps it from cutting again.
    for (const auto& cut : cuts) {
        // Nothing here asks whether the shears are held, so they also cut where they have been put
        // down.
        if (!pages::dropTest(secateur->object(), *cut.zone))
            continue;
        cut.sprig->gotoAndPlay(2);
        *cut.fallen = true;
        // Without this, shears resting on the zone would restart the sprig and the sound on every
        // frame.
        cut.zone->gotoAndStop(2);
        soundZorviV05::playsecateur();
    }
}

void page04_589::enterFrameArrowPage04(rt::Event&) {
    if (!(houx01Tomber && houx02Tomber && houx03Tomber))
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page04_589::timerStarWinComplete);
    // The flags stay true, so leaving the check subscribed would repeat the start on each frame.
    unsubscribeTick(&page04_589::enterFrameArrowPage04);
}

void page04_589::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
    child("zorviPage04").gotoAndStop(2);
    child("renardPage04").gotoAndStop(2);
    hide({"houx03"});
    show({"secateurPoser"});
    hide({"secateur"});
    show({"ACTzorvi02Page04", "ACTrenard02Page04"});
    hide({"ACTzorviPage04", "ACTrenardPage04"});
    show({"ACTsecateurPage04", "ACThouxPage04", "ACTbuissonPage04"});
    bubble().gotoAndStop(2);
    stepNarration(2);
}
