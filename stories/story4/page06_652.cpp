// Story 4 page 6: one wreath, five independent release targets, the door's flag as the task.
#include "stories/story4/page06_652.h"

#include "audio/soundZorviV05.h"
#include "pages/CatalogueSound.h"
#include "pages/DropTest.h"
#include "pages/Success.h"

namespace {

// A friend zone, in test order: what a release over it shows, says and tells.
struct FriendZone {
    const char* zone;
    const char* friendClip;
    const char* bubble;
    // The narration frame for this friend. Frames 3 to 6 belong to the friends, while 2 is used
    // during a carry and 7 after the door.
    int narrationFrame;
    pages::CatalogueSound voice;
    const char* hotspot;
};

// The row order matters only when one release overlaps several zones, because the later row then
// sets the narration and the hotspot. It does not follow the narration frames: the fox comes last
// with frame 3.
const FriendZone friendZones[] = {
    {"zoneCochon", "cochonPage06", "bulleCochon", 4, CATALOGUE_SOUND(cochonTriste),
     "ACTcochonPage06"},
    {"zoneEcureuil", "ecureuilPage06", "bulleEcureuil", 5, CATALOGUE_SOUND(ecureuilTriste),
     "ACTecureuilPage06"},
    {"zoneLapin", "lapinPage06", "bulleLapin", 6, CATALOGUE_SOUND(lapinTriste), "ACTlapinPage06"},
    {"zoneRenard", "renardPage06", "bulleRenard", 3, CATALOGUE_SOUND(renardTriste),
     "ACTrenardPage06"},
};

} // namespace

void page06_652::construct() {
    addFrameScript(1, &page06_652::frame1);
}

void page06_652::frame1() {
    beginSetUp();
    timerStarWin = pages::createSuccessDelay(1000);
    couronePorte = false;
    hide({"cochonPage06", "renardPage06", "ecureuilPage06", "lapinPage06"});
    hide({"bullePage06", "bulleCochon", "bulleEcureuil", "bulleLapin", "bulleRenard"});
    hide({"ACTzorvi02Page06", "ACTrenard02Page06", "ACTcochon02Page06", "ACTecureuil02Page06",
          "ACTlapin02Page06", "ACTporte02Page06"});
    // The friends' first hotspots start hidden, like the friends themselves, and appear one at a
    // time when the wreath is let go over a friend.
    hideFriendHotspots();
    hide({"couronnePlacer"});
    // Filled before the touch subscriptions, whose handlers use the optional without a check.
    couronne.emplace(*this, child("couronnePage06"),
                     pages::DragStyle().withDepth(35).withHeldScale(1.1).withPickUpSound(
                         CATALOGUE_SOUND(prendreObjet)));
    child("couronnePage06")
        .subscribe(rt::EventType::TouchBegin, this, &page06_652::dragcouronnePage06);
    child("couronnePage06")
        .subscribe(rt::EventType::TouchEnd, this, &page06_652::dropcouronnePage06);
    subscribeTick(&page06_652::enterFrameArrowPage06);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage06", CATALOGUE_SOUND(zorviTriste)},
                                  {"ACTzorvi02Page06", CATALOGUE_SOUND(zorviRire)},
                                  {"ACTrenardPage06", CATALOGUE_SOUND(renardTriste)},
                                  {"ACTrenard02Page06", CATALOGUE_SOUND(renardRire)},
                                  {"ACTlapinPage06", CATALOGUE_SOUND(lapinTriste)},
                                  {"ACTlapin02Page06", CATALOGUE_SOUND(lapinRire)},
                                  {"ACTcochonPage06", CATALOGUE_SOUND(cochonTriste)},
                                  {"ACTcochon02Page06", CATALOGUE_SOUND(cochonRire)},
                                  {"ACTecureuilPage06", CATALOGUE_SOUND(ecureuilTriste)},
                                  {"ACTecureuil02Page06", CATALOGUE_SOUND(ecureuilRire)},
                                  {"ACTportePage06", CATALOGUE_SOUND(porte)},
                                  {"ACTporte02Page06", CATALOGUE_SOUND(couronne)},
                              });
}

// Clears whatever the last release showed, friends and their bubbles alike. It leaves bullePage06
// alone, as that bubble belongs to the end of the page.
void page06_652::hideFriends() const {
    hide({"cochonPage06", "ecureuilPage06", "lapinPage06", "renardPage06"});
    hide({"bulleCochon", "bulleEcureuil", "bulleLapin", "bulleRenard"});
}

void page06_652::hideFriendHotspots() const {
    hide({"ACTrenardPage06", "ACTcochonPage06", "ACTecureuilPage06", "ACTlapinPage06"});
}

// Each new carry wipes the previous visit: the friend, the bubble and the hotspot go, and the
// narration returns to frame 2. A friend is therefore seen only from a release to the next
// pick-up.
void page06_652::dragcouronnePage06(rt::TouchEvent& e) {
    couronne->pickUp(e);
    hideFriends();
    stepNarration(2);
    hideFriendHotspots();
}

// The put-down comes first, so the tests below run on a wreath that is no longer being dragged.
void page06_652::dropcouronnePage06(rt::TouchEvent& e) {
    couronne->putDown(e);
    // Five tests, each made whatever the ones before it found.
    for (const auto& f : friendZones) {
        if (!pages::dropTest(couronne->object(), child(f.zone)))
            continue;
        show({f.friendClip, f.bubble});
        stepNarration(f.narrationFrame);
        f.voice.start();
        // Hiding all four before showing one leaves a single friend hotspot. A release over both
        // the pig and the squirrel shows both clips and bubbles and starts both voices, but ends
        // on narration frame 5 with only ACTecureuilPage06 visible.
        hideFriendHotspots();
        child(f.hotspot).setVisible(true);
    }
    // Tested even when a friend zone was hit. The handler only raises the flag; the change of
    // scene is left to the next tick of enterFrameArrowPage06.
    if (pages::dropTest(couronne->object(), child("zonePorte"))) {
        couronePorte = true;
        soundZorviV05::playzorviRire();
    }
}

// Starts the delay and changes the scene at once, so the final picture is already visible while
// the delay runs. The friends are shown whether or not the child visited them.
void page06_652::enterFrameArrowPage06(rt::Event&) {
    if (!couronePorte)
        return;
    pages::startSuccessDelay(*timerStarWin, this, &page06_652::timerStarWinComplete);
    child("zorviPage06").gotoAndStop(2);
    for (auto name : {"cochonPage06", "ecureuilPage06", "lapinPage06", "renardPage06"}) {
        child(name).setVisible(true);
        child(name).gotoAndStop(2);
    }
    hide({"couronnePage06"});
    show({"couronnePlacer", "bullePage06"});
    show({"ACTzorvi02Page06", "ACTrenard02Page06", "ACTcochon02Page06", "ACTecureuil02Page06",
          "ACTlapin02Page06", "ACTporte02Page06"});
    hide({"ACTzorviPage06"});
    // Needed because the same release may have hit a friend zone and left its sad hotspot visible
    // beside the happy one shown above.
    hideFriendHotspots();
    stepNarration(7);
    unsubscribeTick(&page06_652::enterFrameArrowPage06);
    // A further pick-up would hide the friends and set the narration back to frame 2, undoing the
    // final scene during the delay.
    child("couronnePage06")
        .unsubscribe(rt::EventType::TouchBegin, this, &page06_652::dragcouronnePage06);
}

// Nothing but the reward is left to do, as the scene was changed when the delay started. This page
// asks for the chapter's closing sound where the story's other pages use starWin.
void page06_652::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::finChapitre);
}
