// Story 4 page 3: two sprigs, a chain of two release targets, a check that repeats until the
// end of its delay.
#include "stories/story4/page03_563.h"

#include "audio/soundZorviV05.h"
#include "pages/DropTest.h"
#include "pages/Success.h"

void page03_563::construct() {
    addFrameScript(1, &page03_563::frame1);
}

void page03_563::frame1() {
    beginSetUp();
    timerStarWin = pages::createSuccessDelay(800);
    zorvigui = ecureuilgui = false;
    hide({"ACTzorvi02Page03", "ACTecureuil02Page03", "ACTguiPage03"});
    const auto style = pages::DragStyle()
                           .withDepth(25)
                           .withHeldScale(1.2, pages::ScaleTarget::touchedClip)
                           .withPickUpSound(CATALOGUE_SOUND(prendreObjet));
    for (auto name : {"gui01", "gui02"}) {
        auto& gui = guis.emplace_back(*this, child(name), style);
        gui.subscribePickUp();
        gui.subscribePutDown([this, &gui](rt::TouchEvent&) { dropgui(gui); });
    }
    subscribeTick(&page03_563::enterFrameArrowPage03);
    hotspots.subscribe(*this,
                       {
                           {"ACTzorviPage03", CATALOGUE_SOUND(zorviContent)},
                           {"ACTzorvi02Page03", CATALOGUE_SOUND(zorviRire)},
                           {"ACTecureuilPage03", CATALOGUE_SOUND(ecureuilContent)},
                           {"ACTecureuil02Page03", CATALOGUE_SOUND(ecureuilRire)},
                           {"ACTlugePage03", CATALOGUE_SOUND(neige)},
                           {"ACTlettrePage03", CATALOGUE_SOUND(lettre)},
                           {"ACTarbrePage03", CATALOGUE_SOUND(arbre)},
                           {"ACTpommeDePinPage03", CATALOGUE_SOUND(pommeDePin)},
                           {"ACTguiPage03", CATALOGUE_SOUND(pauserObjet), pages::HotspotInput::tap},
                       });
}

void page03_563::dropgui(pages::Draggable& gui) {
    // The hero's zone first; the squirrel's only when the hero did not take the sprig.
    static constexpr Receiver zorvi{"zoneZorviPage03", "zorviPage03", "ACTzorviPage03",
                                    "ACTzorvi02Page03", &page03_563::zorvigui};
    static constexpr Receiver ecureuil{"zoneEcureuilPage03", "ecureuilPage03", "ACTecureuilPage03",
                                       "ACTecureuil02Page03", &page03_563::ecureuilgui};
    if (!offerTo(gui, zorvi))
        offerTo(gui, ecureuil);
}

bool page03_563::offerTo(pages::Draggable& gui, const Receiver& receiver) {
    auto& zone = child(receiver.zone);
    // A zone that has taken its sprig shows its empty frame 2 and overlaps nothing.
    if (!pages::dropTest(gui.object(), zone))
        return false;
    child(receiver.character).gotoAndStop(2);
    child(receiver.hotspotAfter).setVisible(true);
    child(receiver.hotspotBefore).setVisible(false);
    pages::acceptDrop(gui.object(), pages::Acceptance()
                                        .withFlag(this->*receiver.served)
                                        .withPlaceSound(CATALOGUE_SOUND(pauserObjet)));
    zone.gotoAndStop(2);
    gui.unsubscribePickUp();
    return true;
}

void page03_563::enterFrameArrowPage03(rt::Event&) {
    if (!(zorvigui && ecureuilgui))
        return;
    // Repeated on every frame until the delay ends: the delay is not restarted, and the
    // mistletoe hotspot cannot stay hidden meanwhile.
    pages::startSuccessDelay(*timerStarWin, this, &page03_563::timerStarWinComplete);
    show({"ACTguiPage03"});
}

void page03_563::timerStarWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::starWin);
    bubble().gotoAndStop(2);
    stepNarration(2);
    unsubscribeTick(&page03_563::enterFrameArrowPage03);
    for (auto& gui : guis)
        gui.unsubscribePickUp();
}
