// The options screen on root frame 81: a text in the device's language; nothing leads to it.
#pragma once

#include "runtime/Clip.h"

#include <string>

namespace shell {

class optionClip_48 : public rt::Clip {
public:
    std::string langueCourante;

protected:
    void construct() override;

private:
    void frame1();
};

} // namespace shell
