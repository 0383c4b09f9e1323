// One falling, swaying snowflake of the snowfall: it draws its speeds, sway, size and opacity
// once, then falls on every frame and comes back above the stage when it has fallen below it.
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

    // The set-up, once the flake has been added to its page.
    void SetInitialProperties();

protected:
    void construct() override;

private:
    void MoveSnowFlake(rt::Event& e);
};
