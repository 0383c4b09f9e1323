// Sounds: loading, channel ids and trace lines, natural ends, stops, and unplayable files.
#include "RuntimeFixture.h"

#include "runtime/Sound.h"

#include <limits>

namespace rt::test {
namespace {

// The shared scene is a root holding one button whose box covers 0 to 100 both ways, so a touch at
// (10, 10) lands on it and one at (900, 700) misses.
class SoundTest : public RuntimeTest {
public:
    Log log;
    void SetUp() override {
        RuntimeTest::SetUp();
        SceneBuilder s;
        s.symbol("root");
        s.symbol("button");
        s.box("button", {0, 0, 100, 100});
        s.place("root", "button", "button");
        start(s);
        // Lengths are in microseconds and looked up by file name, so this entry also serves
        // "AS/long.mp3". A file without an entry plays for one second.
        audio.lengthUs["long.mp3"] = 2000000;
    }
    // The channel's own address is the subscription key. The name is captured by value because the
    // handler runs long after this call has returned, and the time is read when the event arrives.
    void logEnd(SoundChannel& c, const std::string& name) {
        listen(c, EventType::SoundComplete, &c,
               [this, name](Event&) { log(name + " ended@" + std::to_string(runtime->nowMs())); });
    }
};

TEST_F(SoundTest, PlaybacksGetRuntimeWideIdsAndEndAtTheirNaturalEnd) {
    auto sound = Sound::load("AS/soundAS/MAIN/onglets.mp3");
    EXPECT_EQ(audio.loads, (std::vector<std::string>{"/assets/AS/soundAS/MAIN/onglets.mp3"}));
    auto longer = Sound::load("AS/long.mp3");
    // The clock counts microseconds while the trace prints milliseconds: 10000 shows as 10, which
    // keeps start times distinct from zero.
    runtime->advanceTo(10000);
    auto one = sound->play();
    auto two = longer->play();
    auto three = sound->play(); // a new start does not stop the earlier one
    EXPECT_EQ(one->id(), 1);
    EXPECT_EQ(two->id(), 2);
    EXPECT_EQ(three->id(), 3);
    logEnd(*one, "one");
    logEnd(*two, "two");
    // One big step passes both ends, yet the handlers must see each end's own time: 10 + 1000 =
    // 1010 and 10 + 2000 = 2010, not 3000.
    runtime->advanceTo(3000000);
    EXPECT_EQ(log.joined(), "one ended@1010 two ended@2010");
    EXPECT_FALSE(one->playing());
    EXPECT_TRUE(audio.loads.size() == 2) << "playing again does not read the file again";
    // Playback 3 has no listener, so its end shows up here and not in the log.
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"10 sound start 1 AS/soundAS/MAIN/onglets.mp3",
                                                     "10 sound start 2 AS/long.mp3",
                                                     "10 sound start 3 AS/soundAS/MAIN/onglets.mp3",
                                                     "1010 sound end 1", "1010 sound end 3",
                                                     "2010 sound end 2"}));
}

TEST_F(SoundTest, APlaybackEndingBeyondTheClocksRangeNeverEnds) {
    audio.lengthUs["long.mp3"] = std::numeric_limits<std::int64_t>::max() - 1000;
    // The clock has to leave zero first. Starting at 10000, the end would be 9000 past the largest
    // 64-bit value; starting at 0 the sum would still fit.
    runtime->advanceTo(10000);
    auto channel = Sound::load("long.mp3")->play();
    logEnd(*channel, "long");
    runtime->advanceTo(3000000);
    EXPECT_EQ(log.joined(), "") << "its end time wrapped round into the past";
    EXPECT_TRUE(channel->playing());
}

TEST_F(SoundTest, AStoppedPlaybackNeverEnds) {
    auto sound = Sound::load("AS/long.mp3");
    auto c = sound->play();
    logEnd(*c, "c");
    runtime->advanceTo(500000);
    c->stop();
    c->stop(); // once stopped: nothing more
    runtime->advanceTo(5000000);
    EXPECT_EQ(log.joined(), "");
    // The fake device numbers its playbacks from 100, apart from the channel ids that start at 1.
    // A single entry also shows that the second stop never reached the device.
    EXPECT_EQ(audio.stops, (std::vector<int>{100})) << "the device stops its own playback";
    EXPECT_EQ(trace.lines,
              (std::vector<std::string>{"0 sound start 1 AS/long.mp3", "500 sound stop 1"}));
}

TEST_F(SoundTest, StoppingEverySoundEndsNoneOfThem) {
    auto sound = Sound::load("AS/long.mp3");
    auto a = sound->play();
    auto b = sound->play();
    logEnd(*a, "a");
    logEnd(*b, "b");
    stopAllSounds();
    EXPECT_FALSE(a->playing());
    EXPECT_FALSE(b->playing());
    a->stop(); // already stopped: no trace line
    runtime->advanceTo(5000000);
    EXPECT_EQ(log.joined(), "");
    EXPECT_EQ(audio.stopAlls, 1);
    EXPECT_EQ(trace.lines.back(), "0 sound stopall");
    // Two starts and one stopall: neither the late stop nor the passing of five seconds adds a
    // line.
    EXPECT_EQ(trace.lines.size(), 3u);
}

TEST_F(SoundTest, APlaybackThatCannotStartEndsAsALaterEvent) {
    struct Case {
        const char* what;
        const char* path;
        bool refuse;
    };
    for (const Case& c : {Case{"unreadable file", "AS/missing.mp3", false},
                          Case{"device refuses the playback", "AS/ok.mp3", true}}) {
        log.entries.clear();
        audio.refusePlay = c.refuse;
        auto sound = Sound::load(c.path);
        // Declared outside the handler so that the channel outlives it and can still deliver its
        // end.
        std::shared_ptr<SoundChannel> channel;
        int tag = 0;
        listen(clip("button"), EventType::TouchBegin, &tag, [&](Event&) {
            channel = sound->play();
            // The listener is added after play() has returned, so an end sent from inside play()
            // would be missed.
            logEnd(*channel, "silent");
            log("handler done");
        });
        runtime->touchDown(1, 10, 10);
        EXPECT_EQ(log.joined(), "handler done silent ended@0")
            << c.what << ": the end comes after the touch's handlers, before anything else";
        // The handler refers to locals of this loop turn, so it must be gone before the next turn
        // begins.
        clip("button").unsubscribeKeyed(EventType::TouchBegin, {&tag, {}});
        runtime->touchUp(1, 10, 10);
    }
}

TEST_F(SoundTest, APlaybackStartedOutsideAnyCallEndsAtTheNextInputOrFrame) {
    audio.refusePlay = true;
    auto c = Sound::load("AS/x.mp3")->play();
    logEnd(*c, "c");
    EXPECT_EQ(log.joined(), "") << "never inside the call that started it";
    // The touch misses the button and the clock stands still, so the input by itself delivers the
    // waiting end.
    runtime->touchDown(1, 900, 700);
    EXPECT_EQ(log.joined(), "c ended@0");
}

TEST_F(SoundTest, RealTimeBackendsReportEndsThroughPolling) {
    audio.realTime = true;
    auto sound = Sound::load("AS/x.mp3");
    auto a = sound->play();
    auto b = sound->play();
    logEnd(*a, "a");
    logEnd(*b, "b");
    runtime->advanceTo(5000000);
    EXPECT_EQ(log.joined(), "") << "only the backend knows when a real sound ends";
    b->stop();
    // Device number 100 belongs to a and 101 to b.
    audio.endedSincePoll = {100, 101}; // b's report came in as it was stopped
    runtime->pollAudio();
    EXPECT_EQ(log.joined(), "a ended@5000") << "a stopped playback never ends";
}

TEST_F(SoundTest, VolumeGoesToThePlayingPlayback) {
    auto c = Sound::load("AS/x.mp3")->play();
    c->setVolume(0);
    EXPECT_EQ(c->volume(), 0);
    EXPECT_EQ(audio.volumes[100], 0);
}

} // namespace
} // namespace rt::test
