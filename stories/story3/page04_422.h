// Story 3 page 4: the child lays three blankets on the pig, red, then purple, then green.
#pragma once

#include "pages/DropTest.h"
#include "pages/FingerDrag.h"
#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Timer.h"

#include <memory>
#include <optional>
#include <string_view>

class page04_422 : public pages::StoryPage {
public:
    page04_422() : StoryPage("04") {}

    int i = 0;                               // blankets laid on the pig
    std::shared_ptr<rt::Timer> timerStarWin; // the success delay

protected:
    void construct() override;

private:
    void frame1();
    // dragcouvertureRouge, dragcouvertureViolette and dragcouvertureVerte are the framework's
    // pick-up steps, subscribed by the chain in its turn; these run after the put-down steps.
    void dropcouvertureRouge(rt::TouchEvent& e);
    void dropcouvertureViolette(rt::TouchEvent& e);
    void dropcouvertureVerte(rt::TouchEvent& e);
    // The release test of one blanket against the shared target; on a hit it is laid and the
    // chain moves on. The blanket's own pick-up is dropped.
    void layIfOnThePig(pages::Draggable& blanket, std::string_view twin);
    void enterFrameArrowPage04(rt::Event& e);
    void timerStarWinComplete(rt::Event& e);

    std::optional<pages::Draggable> couvertureRouge;
    std::optional<pages::Draggable> couvertureViolette;
    std::optional<pages::Draggable> couvertureVerte;
    std::optional<pages::OrderedChain> blankets;
    pages::SoundHotspots hotspots;
};
