// Whatever stands where a sound file should be, the window's backend and the headless one
// refuse it alike: at once (a pipe is never waited on, a device or a huge file never read), with
// one stderr line that names the file, in the same words.
#include "ToneFiles.h"

#include "frontend/audio/SdlAudioBackend.h"
#include "frontend/headless/HeadlessAudio.h"
#include "runtime/Config.h"
#include "tests/support/BadFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

} // namespace
