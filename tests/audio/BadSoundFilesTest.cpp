// Whatever stands where a sound file should be, the window's backend and the headless one
// refuse it alike: at once (a pipe is never waited on, a device or a huge file never read), with
// one stderr line that names the file, in the same words.
#include "ToneFiles.h"

#include "frontend/audio/SdlAudioBackend.h"
#include "frontend/headless/HeadlessAudio.h"
#include "runtime/Config.h"
#include "tests/support/BadFiles.h"
#include "tests/support/CleanLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(BadSoundFiles, BothBackendsRefuseEachAtOnceNamingTheFileInTheSameWords) {
    std::string whyNoTone;
    const auto tone =
        audio_test::makeTone("bad-files-good-one", {0.2, 44100, 2, "-b 128"}, &whyNoTone);
    if (!tone)
        GTEST_SKIP() << whyNoTone;
    const fs::path dir = audio_test::scratchDir() / "bad-sound-files";
    fs::remove_all(dir);
    fs::create_directories(dir);
    audio::SdlAudioBackend window;
    headless::HeadlessAudio headless;
    int n = 0;
    for (const auto& c : testsupport::badFiles(rt::config::maxSoundFileBytes)) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir / ("sound" + std::to_string(++n) + ".mp3");
        c.make(file);
        const std::string line =
            "audio: sound file '" + file.string() + "' cannot be played: " + c.why + "\n";
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(window.load(file.string()), -1);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), line) << "in the window";
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(headless.load(file.string()), -1);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), line) << "headless";
    }
    EXPECT_GE(window.load(tone->string()), 0) << "a good file after them all still loads";
    EXPECT_GE(headless.load(tone->string()), 0);
}

// A sound's path is outside text: the line that names it shows it escaped and cut, one line
// whatever the path holds, in the window and headless alike.
TEST(BadSoundFiles, APathHoldingHostileTextIsNamedOnOneShortLine) {
    const fs::path dir = audio_test::scratchDir() / "hostile-sound-paths";
    fs::create_directories(dir);
    audio::SdlAudioBackend window;
    headless::HeadlessAudio headless;
    const std::vector<std::string> names = {"s\x1b[2J\x1b]0;t\x07.mp3",
                                            "s\n0 sound start 99 forged.mp3",
                                            "s\rforged.mp3",
                                            "s\u2028forged.mp3",
                                            "s\u0085forged.mp3",
                                            "s\xff\xfe.mp3",
                                            std::string(1 << 20, 's') + ".mp3"};
    for (const std::string& name : names) {
        SCOPED_TRACE(::testing::PrintToString(name.substr(0, 40)));
        const std::string path = (dir / name).string();
        for (const bool inWindow : {true, false}) {
            ::testing::internal::CaptureStderr();
            EXPECT_EQ(inWindow ? window.load(path) : headless.load(path), -1);
            const std::string err = ::testing::internal::GetCapturedStderr();
            ASSERT_FALSE(err.empty());
            EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
            EXPECT_TRUE(testsupport::isCleanLine(err.substr(0, err.size() - 1))) << err;
            EXPECT_LT(err.size(), 400u) << err.substr(0, 400);
            EXPECT_EQ(err.rfind("audio: sound file '", 0), 0u) << err;
        }
    }
}

} // namespace
