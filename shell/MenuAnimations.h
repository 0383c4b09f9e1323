// The two menu character animations with sounds: the hero shaking his box and the pig opening
// and closing its present.
#pragma once

#include "runtime/Clip.h"

namespace shell {

// Stops on frame 1; a touch plays it once through, with the box-shake sound on frame 8.
class zorviMain_29 : public rt::Clip {
protected:
    void construct() override;

private:
    void frame1();
    void frame8();
};

// Stops on frames 1 and 19, so touches alternate between opening (sound on frame 2) and
// closing (sound on frame 20) the present.
class cochonAnim_27 : public rt::Clip {
protected:
    void construct() override;

private:
    void frame1();
    void frame2();
    void frame19();
    void frame20();
};

} // namespace shell
