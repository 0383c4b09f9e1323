// Frame scripts of the menu character animations.
#include "shell/MenuAnimations.h"

#include "audio/soundZorviV05.h"

namespace shell {

void zorviMain_29::construct() {
    addFrameScript(1, &zorviMain_29::frame1);
    addFrameScript(8, &zorviMain_29::frame8);
}

// Holds the clip until a play() from outside, and ends the run when the timeline comes back round
// to frame 1.
void zorviMain_29::frame1() {
    stop();
}
void zorviMain_29::frame8() {
    soundZorviV05::playshakeBox();
}

void cochonAnim_27::construct() {
    addFrameScript(1, &cochonAnim_27::frame1);
    addFrameScript(2, &cochonAnim_27::frame2);
    addFrameScript(19, &cochonAnim_27::frame19);
    addFrameScript(20, &cochonAnim_27::frame20);
}

void cochonAnim_27::frame1() {
    stop();
}
void cochonAnim_27::frame2() {
    soundZorviV05::playpersoCadeau();
}
// Splits the timeline in two: play() from frame 1 runs through 2 to 19, and the next play() enters
// at 20, sounds the closing and runs on round to frame 1.
void cochonAnim_27::frame19() {
    stop();
}
void cochonAnim_27::frame20() {
    soundZorviV05::playpersoCadeauFermer();
}

} // namespace shell
