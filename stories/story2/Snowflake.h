// One falling, swaying snowflake of the snowfall: it draws its speeds, sway, size and opacity
// once, then falls on every frame and comes back above the stage when it has fallen below it,
// for as long as its page stays on the stage.
#pragma once

#include "runtime/Clip.h"
#include "runtime/Events.h"

class Snowflake : public rt::Clip {
public:
    double xSpeed = 0;     // advance of the sway phase per frame, in radians
    double ySpeed = 0;     // fall per frame
    double radius = 0;     // sideways step factor per frame
    double scale = 0;      // uniform scale
    double alphaValue = 0; // opacity; 1 and more shows fully opaque
    double maxWidth = 0;   // width of the band in which the flake starts and returns
    double maxHeight = 0;  // height below which the flake returns to the top
    double xPos = 0;       // the sway phase, never reset

    // The set-up, once the flake has been added to its page. A flake set up off the stage (its
    // page was left before the snowfall was made) only leaves its page at the next frame.
    void SetInitialProperties();
    // Stops the flake and takes it off its page: off the stage it has nothing to show.
    void release();

protected:
    void construct() override;

private:
    void MoveSnowFlake(rt::Event& e);
    void leaveUnseen(rt::Event& e);
};
