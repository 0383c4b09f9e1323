// Story 4 page 6: the child carries the wreath past the friends, who each say their line where
// it is let go over them, and hangs it on the door; the chapter ends.
#pragma once

#include "pages/FingerDrag.h"
#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Timer.h"

#include <memory>
#include <optional>

class page06_652 : public pages::StoryPage {
public:
    page06_652() : StoryPage("06") {}

    bool couronePorte = false;               // the wreath was let go over the door
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    void frame1();
    void dragcouronnePage06(rt::TouchEvent& e);
    void dropcouronnePage06(rt::TouchEvent& e);
    void enterFrameArrowPage06(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    void hideFriends() const;
    void hideFriendHotspots() const;

    std::optional<pages::Draggable> couronne;
    pages::SoundHotspots hotspots;
};
