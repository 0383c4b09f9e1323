// The bonus screen on the root's frame 71: one level page per frame, the screen's text in the
// device's language above them, and the home icon back to the main menu.
#pragma once

#include "runtime/Clip.h"
#include "runtime/Events.h"

#include <string>

namespace bonus {

class bonusClip_882 : public rt::Clip {
public:
    static constexpr int frames = 12;

    std::string langueCourante; // the device's language code, read on frame 1

    void onTouchTapiconeHome(rt::TouchEvent& e);

protected:
    void construct() override;

private:
    void frame1();
};

} // namespace bonus
