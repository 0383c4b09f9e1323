// The clock: frame times and order, timers, loads, sensor readings, random numbers.
#include "RuntimeFixture.h"

#include "runtime/Accelerometer.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Loader.h"
#include "runtime/Sound.h"
#include "runtime/Stage.h"
#include "runtime/Timer.h"

#include <set>

namespace rt::test {
namespace {

// Moves the runtime's virtual clock by hand and checks what happens at which moment, and in which
// order: frames, timers, sound ends, scene loads, sensor readings and the app's exit. Each test
// begins with a bare root scene; those that need another scene or other options restart the
// runtime first. Many listeners write into one shared log, usually as name@milliseconds, so a
// single joined string shows both order and time. Time passes only through advanceTo or frames.
class ClockTest : public RuntimeTest {
public:
    Log log;
    void SetUp() override {
        RuntimeTest::SetUp();
        SceneBuilder s;
        s.symbol("root");
        start(s);
    }
    // Logs "tick@ms" on every displayed frame.
    void logTicks() {
        // The integer division drops the fraction, so the frame at 66666 microseconds is logged as
        // tick@66.
        listen(root(), EventType::EnterFrame, &log,
               [this](Event&) { log("tick@" + std::to_string(runtime->nowUs() / 1000)); });
    }
    // The listener stays on the timer after it ends, so each completed run adds another entry and
    // a run cancelled by stop adds none.
    std::shared_ptr<Timer> loggedTimer(double ms, std::string name) {
        auto t = Timer::create(ms);
        listen(*t, EventType::TimerComplete, t.get(),
               [this, name](Event&) { log(name + "@" + std::to_string(runtime->nowUs() / 1000)); });
        return t;
    }
};

TEST_F(ClockTest, FramesComeAtExactTimesOfTheFrameRate) {
    std::vector<std::int64_t> at;
    listen(root(), EventType::EnterFrame, &at, [&](Event&) { at.push_back(runtime->nowUs()); });
    runtime->advanceTo(100000);
    // Each time is worked out from the frame's number and rounded down, not summed: three steps of
    // 33333 would put the third frame at 99999 and drift further with every second.
    EXPECT_EQ(at, (std::vector<std::int64_t>{33333, 66666, 100000}));
    EXPECT_EQ(runtime->frameCount(), 3);
    EXPECT_EQ(runtime->nextFrameUs(), 133333);
    EXPECT_EQ(runtime->nowUs(), 100000);
    runtime->advanceTo(120000);
    EXPECT_EQ(runtime->nowUs(), 120000) << "the clock goes on between frames";
}

TEST_F(ClockTest, TheStageTakesTheScenesSizeAndFrameRate) {
    struct Case {
        int rate;
        std::vector<std::int64_t> firstFrames;
    };
    // The same rounding at other rates: at 24 frames per second the third frame is due at 3000000
    // / 24 = 125000, where adding 41666 three times would give 124998.
    for (const Case& c : {Case{24, {41666, 83333, 125000}}, Case{60, {16666, 33333, 50000}},
                          Case{1, {1000000, 2000000, 3000000}}}) {
        SceneBuilder s;
        s.symbol("root");
        s.data.frameRate = c.rate;
        s.data.stageWidth = 1024;
        s.data.stageHeight = 768;
        restart(options());
        start(s);
        EXPECT_EQ(runtime->stage().frameRate(), c.rate);
        EXPECT_EQ(runtime->stage().stageWidth(), 1024);
        EXPECT_EQ(runtime->stage().stageHeight(), 768);
        std::vector<std::int64_t> at;
        listen(root(), EventType::EnterFrame, &at, [&](Event&) { at.push_back(runtime->nowUs()); });
        frames(3);
        EXPECT_EQ(at, c.firstFrames) << c.rate << " frames per second";
    }
}

TEST_F(ClockTest, TimersFireAtTheirExactTimeBetweenFrames) {
    logTicks();
    auto t = loggedTimer(50, "timer");
    t->start();
    runtime->advanceTo(70000);
    // One advanceTo call passes all three events, yet each handler reads its own due time from the
    // clock and not the target of 70.
    EXPECT_EQ(log.joined(), "tick@33 timer@50 tick@66");
    EXPECT_FALSE(t->running());
    EXPECT_EQ(t->currentCount(), 1);
}

TEST_F(ClockTest, TimerRestartRules) {
    auto t = loggedTimer(100, "end");
    t->start();
    runtime->advanceTo(60000);
    t->start(); // running: changes nothing
    runtime->advanceTo(150000);
    // A restart at 60 would have moved the end to 160, leaving the log empty at 150.
    EXPECT_EQ(log.joined(), "end@100");
    t->start(); // ended: runs once more for its whole delay
    runtime->advanceTo(300000);
    EXPECT_EQ(log.joined(), "end@100 end@250");
    t->start();
    runtime->advanceTo(320000);
    t->stop(); // cancels, no event
    runtime->advanceTo(500000);
    EXPECT_EQ(log.joined(), "end@100 end@250");
    t->start();
    runtime->advanceTo(700000);
    // The cancelled run had used 20 of its 100 milliseconds. Started again at 500, it ends at 600;
    // resuming the remaining 80 would have ended it at 580.
    EXPECT_EQ(log.joined(), "end@100 end@250 end@600") << "after stop, the full delay again";
}

TEST_F(ClockTest, SimultaneousEndsFireInStartOrderAndBeforeTheFrameAtTheirTime) {
    logTicks();
    auto b = loggedTimer(100, "b");
    auto a = loggedTimer(100, "a");
    b->start();
    audio.lengthUs[".mp3"] = 100000;
    // The sound starts between the two timers and also lasts 100 milliseconds, so the log shows
    // that timers and sounds share one start order. The third frame falls on the same instant and
    // still comes last.
    auto channel = Sound::load("s.mp3")->play();
    listen(*channel, EventType::SoundComplete, &log, [this](Event&) { log("sound"); });
    a->start();
    runtime->advanceTo(100000);
    EXPECT_EQ(log.joined(), "tick@33 tick@66 b@100 sound a@100 tick@100");
}

TEST_F(ClockTest, OneFrameRunsLoadsThenPlayheadsThenTicks) {
    struct Spinner : Clip {
        Log* log = nullptr;
        void construct() override {
            addFrameScript(2, [this] { (*log)("frame2"); });
        }
    };
    // The factory has to be registered before the scene starts, since the placed symbol gets its
    // class by this name.
    ClassRegistry::instance().addFactory("ClockSpinner", [this] {
        auto c = std::make_shared<Spinner>();
        c->log = &log;
        return c;
    });
    SceneBuilder s;
    s.symbol("root");
    // With two frames, the clip's first advance after the start lands on frame 2 and runs its
    // script.
    s.symbol("spin", 2).className = "ClockSpinner";
    s.place("root", "spin", "spin");
    restart(options());
    start(s);
    SceneBuilder second("quit");
    second.symbol("quit");
    auto loader = Loader::create();
    listen(*loader, EventType::Complete, &log, [&](Event&) {
        // Logs a question mark unless the content is already attached to the loader when Complete
        // arrives, so listeners may use it at once.
        log(loader->content() && loader->content()->parent() == loader.get() ? "complete" : "?");
    });
    logTicks();
    loader->load(second.build());
    EXPECT_EQ(loader->content(), nullptr) << "a load completes at the next frame, not at once";
    frames(1);
    EXPECT_EQ(log.joined(), "complete frame2 tick@33");
    EXPECT_EQ(loader->content()->symbolName(), "quit");
}

TEST_F(ClockTest, AnUnreadableSceneFileNeverCompletes) {
    auto loader = Loader::create();
    runtime->stage().addChild(loader);
    listen(*loader, EventType::Complete, &log, [this](Event&) { log("complete"); });
    loader->load("no-such-scene");
    frames(3);
    EXPECT_EQ(log.joined(), "");
    EXPECT_EQ(loader->content(), nullptr);
    // The debug line naming the file is the only sign of the failure; code that waits for Complete
    // would wait forever.
    ASSERT_EQ(trace.debugLines.size(), 1u);
    EXPECT_NE(trace.debugLines[0].find("no-such-scene"), std::string::npos) << trace.debugLines[0];
}

TEST_F(ClockTest, AccelerometerReadingsReachEveryLiveSensorOnlyWhenTheDeviceHasOne) {
    auto a = Accelerometer::create();
    auto b = Accelerometer::create();
    EXPECT_TRUE(Accelerometer::isSupported());
    std::vector<double> got;
    listen(*a, EventType::Accelerometer, &got,
           [&](Event& e) { got.push_back(static_cast<AccelerometerEvent&>(e).accelerationX); });
    listen(*b, EventType::Accelerometer, &got, [&](Event& e) {
        // The other axis and the factor of ten tell the two sensors apart: a adds 0.5, b adds 10 *
        // 2 = 20, in the order they were created.
        got.push_back(10 * static_cast<AccelerometerEvent&>(e).accelerationZ);
    });
    runtime->accelerometerReading(0.5, 0, 2);
    EXPECT_EQ(got, (std::vector<double>{0.5, 20}));
    auto opts = options();
    opts.accelerometerSupported = false;
    a.reset();
    b.reset();
    restart(opts);
    auto c = Accelerometer::create();
    EXPECT_FALSE(Accelerometer::isSupported());
    listen(*c, EventType::Accelerometer, &got, [&](Event&) { got.push_back(-1); });
    runtime->accelerometerReading(1, 1, 1);
    // The list still holds the two earlier values, so a reading delivered to c would show up as a
    // third.
    EXPECT_EQ(got.size(), 2u) << "a device without a sensor reports nothing";
}

TEST_F(ClockTest, RandomNumbersAreSeededAndStayBelowOne) {
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i) {
        double r = runtime->random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        first.push_back(r);
    }
    // Allows a few repeats among the 1000 draws while still catching a generator that is stuck or
    // has a short cycle.
    EXPECT_GT(std::set<double>(first.begin(), first.end()).size(), 990u);
    restart(options());
    EXPECT_EQ(runtime->random(), first[0]) << "the same seed gives the same numbers";
    auto other = options();
    other.seed = 7;
    restart(other);
    EXPECT_NE(runtime->random(), first[0]);
}

TEST_F(ClockTest, NothingRunsOnceTheAppHasEnded) {
    logTicks();
    auto quit = loggedTimer(10, "quit");
    listen(*quit, EventType::TimerComplete, &runtime, [this](Event&) {
        Sound::load("missing.mp3")->play(); // would end as a later event
        runtime->exitApp();
    });
    auto late = loggedTimer(20, "late");
    quit->start();
    late->start();
    // The app ends at 10, in the middle of this call, so the timer due at 20 must be dropped
    // within the same advance. The next call checks that a fresh advance brings no frames either.
    runtime->advanceTo(30000);
    runtime->advanceTo(200000);
    EXPECT_EQ(log.joined(), "quit@10") << "a timer or a frame ran after the app ended";
    ASSERT_FALSE(trace.lines.empty());
    EXPECT_EQ(trace.lines.back(), "10 exit") << "the trace went on after the app ended";
}

TEST_F(ClockTest, DebugLinesOnlyInADevelopmentRun) {
    runtime->debug("bravo");
    auto quiet = options();
    quiet.debug = false;
    restart(quiet);
    runtime->debug("drop");
    // The trace outlives the restart and keeps the first line, so a single entry means the second
    // was not written.
    EXPECT_EQ(trace.debugLines, (std::vector<std::string>{"0 bravo"}));
}

} // namespace
} // namespace rt::test
