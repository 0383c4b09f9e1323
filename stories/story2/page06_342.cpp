// Story 2 page 6: a single-axis jolt against a stored gravity baseline makes it snow; the shared
// flag RefsX::shakeIt04 keeps a left page from taking shakes.
#include "stories/story2/page06_342.h"

#include "audio/soundZorviV05.h"
#include "pages/Success.h"
#include "runtime/Runtime.h"
#include "shell/RefsX.h"
#include "stories/story2/Snowflake.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A jolt moves one axis far enough while the other two stay nearly still; z, which carries
// gravity, needs the larger change.
bool singleAxisJolt(double dX, double dY, double dZ) {
    // Changes of 0.35, 0.1 and 0.2 on x, y and z count as a jolt. With 0.35, 0.3 and 0.2 neither x
    // nor y passes, because each needs the other below 0.25.
    constexpr double still = 0.25;
    return (dX >= 0.3 && dY < still && dZ < still) || (dY >= 0.3 && dX < still && dZ < still) ||
           (dZ >= 0.5 && dX < still && dY < still);
}

} // namespace

void page06_342::construct() {
    addFrameScript(1, &page06_342::frame1);
}

void page06_342::frame1() {
    beginSetUp(TouchPoints::afterLanguage);
    accelerometerOk = false;
    // Makes the first suitable reading a baseline; until then no reading is tested for a jolt.
    storeGravity = true;
    lastGravityX = lastGravityY = lastGravityZ = 0;
    acc = rt::Accelerometer::create();
    timerWin = pages::createSuccessDelay(500);
    hide({"ACTzorvi02Page06"});
    acc->subscribe(rt::EventType::Accelerometer, this, &page06_342::onAccUpdate);
    if (rt::Accelerometer::isSupported())
        rt::Runtime::current().debug("accelerometer");
    subscribeTick(&page06_342::enterFrameArrow);
    subscribeTick(&page06_342::accStop);
    hotspots.subscribe(*this, {
                                  {"ACTzorviPage06", CATALOGUE_SOUND(zorviNormal)},
                                  {"ACTzorvi02Page06", CATALOGUE_SOUND(zorviContent)},
                                  {"ACtbonhommePage06", CATALOGUE_SOUND(neige)},
                                  {"ACTsolPage06", CATALOGUE_SOUND(neige)},
                              });
}

// Compares each reading with the baseline. With a baseline x of 0.05, a reading of 0.40 and the
// other axes unchanged, the change of 0.35 is a jolt.
void page06_342::onAccUpdate(rt::AccelerometerEvent& e) {
    const double aX = e.accelerationX, aY = e.accelerationY, aZ = e.accelerationZ;
    if (!storeGravity) {
        const bool jolt = singleAxisJolt(std::abs(aX - lastGravityX), std::abs(aY - lastGravityY),
                                         std::abs(aZ - lastGravityZ));
        if (jolt) {
            if (!RefsX::shakeIt04) {
                RefsX::shakeIt04 = true;
                shakeIt();
            }
        } else {
            // A reading without a jolt drops the old baseline and may become the new one just
            // below, so slow tilting does not add up to a jolt. If its x is outside the range,
            // testing pauses until a suitable reading comes.
            storeGravity = true;
        }
    }
    // Only a device held nearly level on x gives a baseline.
    if (storeGravity && aX > -0.1 && aX < 0.1) {
        lastGravityX = aX;
        lastGravityY = aY;
        lastGravityZ = aZ;
        storeGravity = false;
    }
}

// Only records the shake and stops the readings; the visible changes wait for enterFrameArrow on a
// later tick.
void page06_342::shakeIt() {
    accelerometerOk = true;
    acc->unsubscribe(rt::EventType::Accelerometer, this, &page06_342::onAccUpdate);
}

void page06_342::enterFrameArrow(rt::Event&) {
    if (!accelerometerOk)
        return;
    child("zorviPage06").gotoAndStop(2);
    bubble().gotoAndStop(2);
    show({"ACTzorvi02Page06"});
    hide({"ACTzorviPage06"});
    soundZorviV05::playsecouer();
    makeItSnow();
    pages::startSuccessDelay(*timerWin, this, &page06_342::timerWinComplete);
    stopAcc();
    stepNarration(2);
    unsubscribeTick(&page06_342::enterFrameArrow);
}

// Also ends the readings when the shared flag was set elsewhere and this page took no shake
// itself.
void page06_342::accStop(rt::Event&) {
    if (RefsX::shakeIt04)
        stopAcc();
}

// Reached from both tick handlers. After a shake the flag is already true, since onAccUpdate sets
// it before calling shakeIt.
void page06_342::stopAcc() {
    if (!RefsX::shakeIt04)
        return;
    acc->unsubscribe(rt::EventType::Accelerometer, this, &page06_342::onAccUpdate);
    unsubscribeTick(&page06_342::accStop);
}

void page06_342::makeItSnow() {
    auto& runtime = rt::Runtime::current();
    for (int k = 0; k < snowflakeCount; ++k) {
        auto flake = std::dynamic_pointer_cast<Snowflake>(runtime.createClip(snowflakeSymbol));
        // The cast gives null when the symbol yields a clip of another class; throwing here names
        // the faulty binding instead of failing on the next use.
        if (!flake)
            throw std::runtime_error(std::string("the symbol \"") + snowflakeSymbol +
                                     "\" is not bound to the class Snowflake");
        // Added first, because SetInitialProperties expects a flake that is already on its page.
        addChild(flake);
        flake->SetInitialProperties();
    }
}

void page06_342::releaseSnowfall() {
    std::vector<Snowflake*> flakes;
    for (const auto& child : children())
        if (auto* flake = dynamic_cast<Snowflake*>(child.get()))
            flakes.push_back(flake);
    for (auto* flake : flakes)
        flake->release();
}

void page06_342::onRemovedFromStage() {
    StoryPage::onRemovedFromStage();
    // Left and entered again within one frame, this page would never see the shell's flag set
    // at a frame; still subscribed before the new page, it would take the new page's jolt.
    if (acc)
        acc->unsubscribe(rt::EventType::Accelerometer, this, &page06_342::onAccUpdate);
    releaseSnowfall();
}

void page06_342::timerWinComplete(rt::Event&) {
    pages::rewardPage(*this, pages::SuccessSound::finChapitre);
}
