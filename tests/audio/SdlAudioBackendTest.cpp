// The real mixer on SDL's disk driver (written to /dev/null, faster than real time): natural
// ends come through pollEnded(), stopped playbacks never do, files that cannot be played are
// named once; its buffer size; and the fallback to the dummy driver.
#include "ToneFiles.h"

#include "frontend/audio/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

namespace {

using audio::SdlAudioBackend;
using audio_test::makeTone;
using audio_test::Tone;

// Selects an SDL audio driver for the backends made while it lives.
class Driver {
public:
    explicit Driver(const char* name, const std::string& output = "/dev/null") {
        ::setenv("SDL_AUDIODRIVER", name, 1);
        ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        ::setenv("SDL_DISKAUDIODELAY", "0", 1);
    }
    ~Driver() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

// Polls until `playback` is reported (true), or gives up after a generous wait (false). The
// wait only bounds a broken run; nothing here measures time.
bool waitForEnd(SdlAudioBackend& backend, int playback, std::vector<int>& seen) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < giveUp) {
        backend.pollEnded(seen);
        if (std::find(seen.begin(), seen.end(), playback) != seen.end())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        auto shortTone = makeTone("short-0.2s", Tone{0.2, 44100, 2, "-b 128"}, &why);
        auto longTone = makeTone("long-3s", Tone{3.0, 22050, 1, "-b 64"}, &why);
        if (!shortTone || !longTone)
            GTEST_SKIP() << why;
        shortFile = shortTone->string();
        longFile = longTone->string();
    }

    std::string shortFile;
    std::string longFile;
};

TEST_F(SdlAudioBackendTest, NaturalEndsAreReportedAndStoppedPlaybacksNever) {
    Driver disk("disk");
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.deviceOpen());
    ASSERT_EQ(backend.driver(), "disk");

    const int shortSound = backend.load(shortFile);
    const int longSound = backend.load(longFile);
    ASSERT_GE(shortSound, 0);
    ASSERT_GE(longSound, 0);
    EXPECT_EQ(backend.load(shortFile), shortSound) << "a file loaded twice is kept once";

    const auto stopped = backend.play(longSound, 0, 0, 1.0);
    const auto looping = backend.play(shortSound, 0, 2147483647, 0.0);
    ASSERT_GE(stopped.playback, 0);
    EXPECT_FALSE(stopped.endsAfterUs) << "a real device reports ends, it does not predict them";
    backend.stop(stopped.playback);

    // Two short sounds in a row: the first ends on its own, then the second does.
    const auto first = backend.play(shortSound, 0, 0, 0.5);
    std::vector<int> seen;
    ASSERT_TRUE(waitForEnd(backend, first.playback, seen)) << "a natural end was never reported";
    const auto second = backend.play(longSound, 2900, 0, 1.0); // the last 100 ms
    ASSERT_TRUE(waitForEnd(backend, second.playback, seen));

    EXPECT_EQ(std::count(seen.begin(), seen.end(), stopped.playback), 0)
        << "the stopped playback reported an end";
    EXPECT_EQ(std::count(seen.begin(), seen.end(), looping.playback), 0)
        << "a sound looping forever ended";
    EXPECT_EQ(std::count(seen.begin(), seen.end(), first.playback), 1)
        << "an end was reported more than once";
}

// What reaches the device: the tone at its volume, in the format the device was opened with.
TEST_F(SdlAudioBackendTest, TheDeviceHearsTheToneAtItsVolume) {
    const auto output = audio_test::scratchDir() / "device-output.raw";
    {
        Driver disk("disk", output.string());
        SdlAudioBackend backend;
        const int sound = backend.load(shortFile);
        const int playback = backend.play(sound, 0, 0, 0.25).playback;
        std::vector<int> seen;
        ASSERT_TRUE(waitForEnd(backend, playback, seen));
    }
    std::ifstream in(output, std::ios::binary);
    std::vector<float> samples;
    for (float s; in.read(reinterpret_cast<char*>(&s), sizeof s);)
        samples.push_back(s);
    ASSERT_GE(samples.size(), 2u * 44100 / 5) << "the device got less than the 0.2 s tone";
    float peak = 0;
    std::size_t sounding = 0;
    for (float s : samples) {
        peak = std::max(peak, std::abs(s));
        sounding += std::abs(s) > 0.01f ? 1 : 0;
    }
    // The tone peaks at 0.5; at volume 0.25 the device must hear a peak of 0.125.
    EXPECT_NEAR(peak, 0.125, 0.02) << "the tone did not reach the device at its volume";
    EXPECT_NEAR(static_cast<double>(sounding) / 2, 0.2 * 44100, 0.2 * 44100 * 0.1)
        << "the device heard the tone for the wrong time";
}

TEST_F(SdlAudioBackendTest, StopAllSilencesEveryEnd) {
    Driver disk("disk");
    SdlAudioBackend backend;
    const int sound = backend.load(shortFile);
    std::vector<int> before;
    for (int i = 0; i < 5; ++i)
        before.push_back(backend.play(sound, 0, 0, 1.0).playback);
    backend.stopAll();
    const int after = backend.play(sound, 0, 0, 1.0).playback;
    std::vector<int> seen;
    ASSERT_TRUE(waitForEnd(backend, after, seen)) << "a start after stop every sound must work";
    for (int p : before)
        EXPECT_EQ(std::count(seen.begin(), seen.end(), p), 0) << "playback " << p << " ended";
}

TEST_F(SdlAudioBackendTest, AStartThatCannotPlayGivesNoPlayback) {
    Driver disk("disk");
    SdlAudioBackend backend(audio::SdlAudioOptions{44100, 1024, 2});
    const int sound = backend.load(longFile);
    EXPECT_EQ(backend.load((audio_test::scratchDir() / "missing.mp3").string()), -1);
    EXPECT_EQ(backend.play(-1, 0, 0, 1.0).playback, -1) << "an unreadable file played";
    EXPECT_GE(backend.play(sound, 0, 0, 1.0).playback, 0);
    EXPECT_GE(backend.play(sound, 0, 0, 1.0).playback, 0);
    EXPECT_EQ(backend.play(sound, 0, 0, 1.0).playback, -1) << "a third voice out of two played";
}

// Writes the first `bytes` bytes of `from` as `to`.
void writeHead(const std::string& from, const std::filesystem::path& to, std::size_t bytes) {
    std::ifstream in(from, std::ios::binary);
    std::string head(bytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(bytes));
    head.resize(static_cast<std::size_t>(in.gcount()));
    std::ofstream(to, std::ios::binary) << head;
}

// What may stand where a sound file should be. None of them may end the app: each gives no
// handle, so that its starts end at once, and one line on stderr naming it and saying why,
// however often it is asked for.
TEST_F(SdlAudioBackendTest, AnUnplayableFileGivesNoHandleAndIsNamedOnce) {
    namespace fs = std::filesystem;
    const fs::path dir = audio_test::scratchDir() / "unplayable";
    fs::remove_all(dir);
    fs::create_directories(dir);
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* why;
    };
    const std::string tone = shortFile;
    const Case cases[] = {
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "folder"},
        {"an empty file", [](const fs::path& f) { std::ofstream{f}; }, "empty"},
        {"random bytes",
         [](const fs::path& f) {
             std::mt19937 random(7);
             std::ofstream out(f, std::ios::binary);
             for (int i = 0; i < 20000; ++i)
                 out.put(static_cast<char>(random() & 0xff));
         },
         "no MPEG audio"},
        {"an MP3 cut inside its first frame",
         [&tone](const fs::path& f) { writeHead(tone, f, 100); }, "no MPEG audio"},
        {"no file", [](const fs::path&) {}, "No such file"},
        // Waiting for a writer would hang the app: a pipe is refused before it is read.
        {"a pipe", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }, "not a regular file"},
    };
    Driver disk("disk");
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.deviceOpen());
    int n = 0;
    for (const Case& c : cases) {
        const fs::path file = dir / ("sound" + std::to_string(++n) + ".mp3");
        c.make(file);
        ::testing::internal::CaptureStderr();
        const int first = backend.load(file.string());
        const int again = backend.load(file.string());
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(first, -1) << c.name << " was loaded as a sound";
        EXPECT_EQ(again, -1) << c.name;
        EXPECT_EQ(backend.play(first, 0, 0, 1.0).playback, -1) << c.name << " played";
        const std::string named = "audio: sound file '" + file.string() + "' cannot be played: ";
        EXPECT_EQ(err.rfind(named, 0), 0u) << c.name << ": the line must name the file: " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.name << ": " << err;
        EXPECT_NE(err.find(c.why), std::string::npos) << c.name << ": " << err;
    }
    // The device plays on: a good file after them all still plays to its end.
    const int playback = backend.play(backend.load(shortFile), 0, 0, 1.0).playback;
    std::vector<int> seen;
    EXPECT_TRUE(waitForEnd(backend, playback, seen));
}

// An MP3 cut in the middle plays what it holds, and its end comes like any other.
TEST_F(SdlAudioBackendTest, AnMp3CutShortPlaysWhatItHoldsAndEnds) {
    const auto cut = audio_test::scratchDir() / "cut-short.mp3";
    writeHead(longFile, cut, std::filesystem::file_size(longFile) / 3);
    Driver disk("disk");
    SdlAudioBackend backend;
    const int sound = backend.load(cut.string());
    ASSERT_GE(sound, 0) << "the frames before the cut are a playable sound";
    const int playback = backend.play(sound, 0, 0, 1.0).playback;
    ASSERT_GE(playback, 0);
    std::vector<int> seen;
    EXPECT_TRUE(waitForEnd(backend, playback, seen)) << "a cut file never ended";
    EXPECT_EQ(std::count(seen.begin(), seen.end(), playback), 1);
}

// A touch waits for the next device buffer at most: the device mixes in buffers of 512 frames
// (11.6 ms), and says so.
TEST_F(SdlAudioBackendTest, TheDeviceMixesInShortBuffersAndSaysSo) {
    struct Seen {
        std::atomic<int> buffers{0};
        std::atomic<std::size_t> otherSize{0};
    } seen;
    audio::SdlAudioOptions options;
    options.afterMix = [](void* context, std::size_t frames, std::size_t) {
        auto& s = *static_cast<Seen*>(context);
        if (frames != 512)
            s.otherSize = frames;
        ++s.buffers;
    };
    options.afterMixContext = &seen;
    Driver disk("disk");
    {
        SdlAudioBackend backend(options);
        ASSERT_TRUE(backend.deviceOpen());
        EXPECT_EQ(backend.bufferFrames(), 512);
        EXPECT_EQ(backend.describe(), "audio: driver disk, 44100 Hz, 512-frame buffers (11.6 ms)");
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (seen.buffers < 20 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GE(seen.buffers, 20) << "the device stopped asking for buffers";
    EXPECT_EQ(seen.otherSize, 0u) << "a buffer of another size was mixed";
}

TEST_F(SdlAudioBackendTest, WithoutAWorkingDriverItFallsBackToTheDummyOne) {
    Driver none("no-such-driver");
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.deviceOpen()) << "no device at all, not even the dummy one";
    EXPECT_EQ(backend.driver(), "dummy");
    EXPECT_GE(backend.play(backend.load(shortFile), 0, 0, 1.0).playback, 0);
}

} // namespace

// What the audio thread's mixing throws never leaves SDL's callback: the device goes silent and
// the app's thread hears of it at its next poll, as an exception it can tell.
TEST(SdlAudioBackendFailure, AFailureOnTheAudioThreadReachesTheAppsThreadAtItsNextPoll) {
    const struct {
        const char* what;
        void (*afterMix)(void*, std::size_t, std::size_t);
        const char* message;
    } cases[] = {
        {"out of memory", [](void*, std::size_t, std::size_t) { throw std::bad_alloc(); },
         "the sound output failed: out of memory"},
        {"an exception", [](void*, std::size_t, std::size_t) { throw std::runtime_error("broke"); },
         "the sound output failed: broke"},
        {"something else", [](void*, std::size_t, std::size_t) { throw 42; },
         "the sound output failed: an unknown error"},
    };
    Driver dummy("dummy");
    for (const auto& c : cases) {
        audio::SdlAudioOptions options;
        options.afterMix = c.afterMix;
        SdlAudioBackend backend(options);
        ASSERT_TRUE(backend.deviceOpen());
        std::string told;
        std::vector<int> ended;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (told.empty() && std::chrono::steady_clock::now() < giveUp) {
            try {
                backend.pollEnded(ended);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            } catch (const std::runtime_error& e) {
                told = e.what();
            }
        }
        EXPECT_EQ(told, c.message) << c.what;
        EXPECT_THROW(backend.pollEnded(ended), std::runtime_error) << c.what << ": it stays told";
    }
}
