// A decorative falling snowflake of the menu: each copy takes its own size and start frame so
// that copies side by side do not move in step, then loops from its label "Loop".
#pragma once

#include "runtime/Clip.h"

namespace shell {

class Neige_FX_Flocon2_30 : public rt::Clip {
public:
    // The copy's size factor, in [0.5, 1).
    double TheScale = 1;

protected:
    void construct() override;

private:
    void frame1();
    void frame200();
};

} // namespace shell
