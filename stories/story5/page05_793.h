// Story 5 page 5: the child gives the rabbit, the pig and the hero each its own present; a
// present let go anywhere else jumps back to its home.
#pragma once

#include "pages/FingerDrag.h"
#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Geometry.h"
#include "runtime/Timer.h"

#include <deque>
#include <memory>
#include <string>
#include <utility>

class page05_793 : public pages::StoryPage {
public:
    page05_793() : StoryPage("05") {}

    bool lapinCadeauRecu = false;
    bool cochonCadeauRecu = false;
    bool zorviCadeauRecu = false;
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    // One present with its own receiver; `home` is the fixed point a missed present jumps to.
    struct Present {
        Present(page05_793& page, const char* name, pages::DragStyle style, std::string zone,
                std::string receiver, std::string twin, bool& given, rt::Point home)
            : drag(page, page.child(name), std::move(style)), zone(std::move(zone)),
              receiver(std::move(receiver)), twin(std::move(twin)), given(&given), home(home) {}
        pages::Draggable drag;
        std::string zone;
        std::string receiver;
        std::string twin;
        bool* given;
        rt::Point home;
    };

    void frame1();
    // dragcadeauLapin, dragcadeauCochon and dragcadeauZorvi are the framework's pick-up steps;
    // the rabbit's present adds the stocking's change.
    void dragcadeauLapin(rt::TouchEvent& e);
    // dropcadeauLapin, dropcadeauCochon and dropcadeauZorvi: the release test, after the
    // framework's put-down steps.
    void dropcadeau(Present& present);
    void enterFrameArrowPage05(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    std::deque<Present> presents;
    pages::SoundHotspots hotspots;
};
