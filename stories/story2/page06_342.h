// Story 2 page 6: the child shakes the device to make it snow; the last page of the story.
#pragma once

#include "pages/SoundHotspot.h"
#include "pages/StoryPage.h"

#include "runtime/Accelerometer.h"
#include "runtime/Timer.h"

#include <memory>

class page06_342 : public pages::StoryPage {
public:
    page06_342() : StoryPage("06") {}

    static constexpr int snowflakeCount = 100;
    static constexpr const char* snowflakeSymbol = "s2_snowflake"; // bound to Snowflake

    bool accelerometerOk = false; // this page has taken a shake
    bool storeGravity = true;     // no usable baseline: the next suitable reading becomes one
    double lastGravityX = 0;      // the gravity baseline, in g
    double lastGravityY = 0;
    double lastGravityZ = 0;
    std::shared_ptr<rt::Accelerometer> acc;
    std::shared_ptr<rt::Timer> timerWin; // the success delay

protected:
    void construct() override;
    // A page off the stage takes no readings and lets its snowfall go.
    void onRemovedFromStage() override;

private:
    void frame1();
    void onAccUpdate(rt::AccelerometerEvent& e);
    void shakeIt();
    void enterFrameArrow(rt::Event& e);
    void accStop(rt::Event& e);
    void stopAcc();
    void makeItSnow();
    void releaseSnowfall();
    void timerWinComplete(rt::Event& e);

    pages::SoundHotspots hotspots;
};
