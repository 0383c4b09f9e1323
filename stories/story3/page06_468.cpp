// Story 3 page 6: four items with hover tests against two guarded zones; the success check
// stays until its delay ends, which ends the story.
#include "stories/story3/page06_468.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"

// Lets four dragged items be served to two guests by hover tests instead of releases. Each item's
// test asks takerOf for a guest who can accept it, then serve changes that guest's pose and
// hotspots and records the result. The guest records point at the page's own flags, so takerOf and
// the per-frame success check read what serve has recorded. When the four bowl and muffin flags
// are true, the check starts the delay whose end closes the page.
void page06_468::construct() {
    addFrameScript(1, &page06_468::frame1);
}

void page06_468::frame1() {
    beginSetUp();
    timerStarWin = pages::createSuccessDelay(800);
    hide({"bol01Vider", "bol02Vider"});
    zorviBol = cochonBol = zorviMuffin = cochonMuffin = false;
    bol01Zorvi = bol02Zorvi = bol01Cochon = bol02Cochon = false;
    child("feu").gotoAndPlay(2);
    hide({"ACTzorvi02Page06", "ACTzorvi03Page06", "ACTzorvi04Page06", "ACTcochon02Page06",
          "ACTcochon03Page06", "ACTcochon04Page06", "ACTplateauPage06"});
    // The order of these two records is the priority: takerOf returns the first match, so an item
    // over both zones goes to zorvi while he can still take it.
    guests.push_back(
        {"zorvi", &child("zoneZorvi"), &zorviBol, &zorviMuffin, &bol01Zorvi, &bol02Zorvi});
    guests.push_back(
        {"cochon", &child("zoneCochon"), &cochonBol, &cochonMuffin, &bol01Cochon, &bol02Cochon});
    items = {{"bol01", Kind::bowl, &child("bol01")},
             {"bol02", Kind::bowl, &child("bol02")},
             {"muffin01", Kind::muffin, &child("muffin01")},
             {"muffin02", Kind::muffin, &child("muffin02")}};
    for (int k = 0; k < static_cast<int>(items.size()); ++k) {
        const bool bowl = items[k].kind == Kind::bowl;
        auto& item = draggables.emplace_back(
            *this, *items[k].object,
            pages::DragStyle()
                .withDepth(35)
                .withPose(pages::HeldPose::heldAnimationKept)
                .withHeldScale(1.2, pages::ScaleTarget::touchedClip)
                .withPickUpSound(bowl ? CATALOGUE_SOUND(bolPlateau) : CATALOGUE_SOUND(muffin)));
        item.subscribePickUp();
        // No release test: an item is taken only by its hover test.
        item.subscribePutDown();
        // Both lambdas copy k, because the loop variable is gone when they run. The action looks
        // the taker up again and dereferences it, which relies on the condition having just held
        // with no flag or position changed since.
        collisions
            .emplace_back(
                *this, [this, k] { return takerOf(k) != nullptr; },
                [this, k] { serve(k, *takerOf(k)); })
            .subscribe();
    }
    subscribeTick(&page06_468::enterFrameArrowPage06);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage06", CATALOGUE_SOUND(zorviNormal)},
                                  {"ACTzorvi02Page06", CATALOGUE_SOUND(boire)},
                                  {"ACTzorvi03Page06", CATALOGUE_SOUND(manger)},
                                  {"ACTzorvi04Page06", CATALOGUE_SOUND(zorviContent)},
                                  {"ACTcochonPage06", CATALOGUE_SOUND(cochonNormal)},
                                  {"ACTcochon02Page06", CATALOGUE_SOUND(boire)},
                                  {"ACTcochon03Page06", CATALOGUE_SOUND(manger)},
                                  {"ACTcochon04Page06", CATALOGUE_SOUND(cochonContent)},
                                  {"ACTcheminee", CATALOGUE_SOUND(cheminee)},
                                  {"ACTfeu", CATALOGUE_SOUND(feu)},
                                  {"ACTplateauPage06", CATALOGUE_SOUND(bolPlateau)},
                              });
}

const page06_468::Guest* page06_468::takerOf(int item) const {
    for (const auto& guest : guests) {
        // The kind picks the flag, so a guest is refused a second bowl but can still take a
        // muffin. With zorviBol true and bol02 over both zones, the hero is skipped and the pig
        // takes it if cochonBol is false.
        const bool hadOne = items[item].kind == Kind::bowl ? *guest.drunk : *guest.eaten;
        if (!hadOne && pages::dropTest(*items[item].object, *guest.zone))
            return &guest;
    }
    return nullptr;
}

void page06_468::serve(int item, const Guest& guest) {
    const auto hotspot = [&guest](const char* set) { return "ACT" + guest.name + set + "Page06"; };
    auto& object = *items[item].object;
    if (items[item].kind == Kind::bowl) {
        child(guest.name + "Page06").gotoAndStop(2);
        show({hotspot("02")});
        // Both other hotspots are hidden because a guest may eat before drinking: set 03 is then
        // the one showing, not the unnumbered one.
        hide({hotspot(""), hotspot("03")});
        pages::acceptDrop(
            object,
            pages::Acceptance().withFlag(*guest.drunk).withPlaceSound(CATALOGUE_SOUND(boire)));
        *(items[item].name == "bol01" ? guest.drankBol01 : guest.drankBol02) = true;
        return;
    }
    child(guest.name + "Page06").gotoAndStop(3);
    show({hotspot("03")});
    hide({hotspot("02"), hotspot("")});
    pages::acceptDrop(
        object, pages::Acceptance().withFlag(*guest.eaten).withPlaceSound(CATALOGUE_SOUND(manger)));
    // Empty bowls appear only on this eating path. A guest who drank bol01 first gets bol01Vider
    // here; for one who eats first both flags are still false, and the bowl stays hidden until
    // timerStarWinComplete shows both.
    if (*guest.drankBol01)
        show({"bol01Vider"});
    if (*guest.drankBol02)
        show({"bol02Vider"});
}

void page06_468::enterFrameArrowPage06(rt::Event&) {
    // Stays subscribed until the delay ends; repeating the start changes nothing meanwhile.
    if (zorviBol && cochonBol && zorviMuffin && cochonMuffin)
        pages::startSuccessDelay(*timerStarWin, this, &page06_468::timerStarWinComplete);
}

void page06_468::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::finChapitre);
    child("zorviPage06").gotoAndStop(4);
    child("cochonPage06").gotoAndStop(4);
    bubble().gotoAndStop(2);
    hide({"ACTcochonPage06", "ACTcochon02Page06", "ACTcochon03Page06"});
    show({"ACTcochon04Page06"});
    hide({"ACTzorviPage06", "ACTzorvi02Page06", "ACTzorvi03Page06"});
    show({"ACTzorvi04Page06", "ACTplateauPage06"});
    show({"bol01Vider", "bol02Vider"});
    stepNarration(2);
    // The four flags stay true, so a check left subscribed would ask for the delay again on the
    // next frame.
    unsubscribeTick(&page06_468::enterFrameArrowPage06);
    for (auto& item : draggables)
        item.unsubscribePickUp();
}
