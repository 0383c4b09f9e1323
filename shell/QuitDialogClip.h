// The quit dialog clip `quit` of the "quit-30fps" scene: the question in the device's language
// and the no button's own tap animation.
#pragma once

#include "runtime/Clip.h"
#include "runtime/Events.h"

#include <string>

namespace shell {

class quit_1 : public rt::Clip {
public:
    std::string langueCourante;

    void onTouchTapACTnon(rt::TouchEvent& e);

protected:
    void construct() override;

private:
    void frame1();
};

} // namespace shell
