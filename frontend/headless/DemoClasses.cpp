// The demo root: each handler shows one kind of input or clock event in the trace.
#include "DemoClasses.h"

#include "runtime/Accelerometer.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Clip.h"
#include "runtime/Runtime.h"
#include "runtime/Sound.h"
#include "runtime/Timer.h"

namespace headless {

namespace {

// Everything is wired up in construct(); after that the scene changes only through the handlers.
// The timer and the accelerometer are held as members, so that they outlive construct().
class DemoRoot : public rt::Clip {
protected:
    void construct() override {
        rt::Runtime& rt = rt::Runtime::current();
        stop();
        rt.setTouchPointMode();
        // The child names used here are the ones listed in registerDemoClasses(); keep both in
        // step.
        child("bell").subscribe(rt::EventType::TouchBegin, this, &DemoRoot::ringBell);
        child("ball").subscribe(rt::EventType::TouchBegin, this, &DemoRoot::pickBall);
        child("ball").subscribe(rt::EventType::TouchEnd, this, &DemoRoot::dropBall);
        child("door").subscribe(rt::EventType::Click, this, &DemoRoot::openDoor);
        rt.application().subscribe(rt::EventType::Deactivate, this, &DemoRoot::sentAway);
        tilt_ = rt::Accelerometer::create();
        tilt_->subscribe(rt::EventType::Accelerometer, this, &DemoRoot::tilted);
        timer_ = rt::Timer::create(1000);
        timer_->subscribe(rt::EventType::TimerComplete, this, &DemoRoot::timerDone);
        timer_->start();
    }

private:
    // The bell speaks the current language, so that a language change shows in the trace.
    void ringBell(rt::TouchEvent&) {
        rt::Runtime& rt = rt::Runtime::current();
        // The language is read at each tap: with "en" the file is demo/bell-en.mp3.
        auto bell = rt::Sound::load("demo/bell-" + rt.languageCode() + ".mp3");
        channel_ = bell->play();
        // play() can give no channel, and then no end of the bell is traced.
        if (channel_)
            channel_->subscribe(rt::EventType::SoundComplete, this, &DemoRoot::bellEnded);
    }
    void bellEnded(rt::Event&) { rt::Runtime::current().debug("the bell has ended"); }
    // The touch id ties the drag to one finger; dropBall passes the id of the lifted finger to
    // stop it.
    void pickBall(rt::TouchEvent& e) { child("ball").startTouchDrag(e.touchPointID, true); }
    void dropBall(rt::TouchEvent& e) { child("ball").stopTouchDrag(e.touchPointID); }
    void openDoor(rt::PointerEvent&) { gotoAndStop("doorOpen"); }
    void sentAway(rt::Event&) { rt::stopAllSounds(); }
    void tilted(rt::AccelerometerEvent& e) {
        rt::Clip& ball = child("ball");
        // Each event moves the ball on from where it is, so tilts add up: an accelerationX of 0.05
        // shifts it by 5, and a second such event by 5 more.
        ball.setPosition(ball.x() + e.accelerationX * 100, ball.y() + e.accelerationY * 100);
    }
    void timerDone(rt::Event&) { gotoAndStop("timerDone"); }

    std::shared_ptr<rt::Timer> timer_;
    std::shared_ptr<rt::Accelerometer> tilt_;
    std::shared_ptr<rt::SoundChannel> channel_;
};

} // namespace

void registerDemoClasses() {
    rt::ClassRegistry::instance().add<DemoRoot>("demoRoot", {"bell", "ball", "door"});
}

} // namespace headless
