// Test MP3s from sox and lame; each test skips itself when the tools are missing.
#include "ToneFiles.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace audio_test {

namespace {

// Removed when the test program ends, so that runs leave nothing behind.
struct ScratchDir {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pb-audio-test-" + std::to_string(::getpid()));
    ScratchDir() { std::filesystem::create_directories(path); }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace

std::filesystem::path scratchDir() {
    static const ScratchDir dir;
    return dir.path;
}

std::optional<std::filesystem::path> makeTone(const std::string& name, const Tone& tone,
                                              std::string* why) {
    const auto mp3 = scratchDir() / (name + ".mp3");
    if (std::filesystem::exists(mp3))
        return mp3;
    const auto wav = scratchDir() / (name + ".wav");
    // A length in seconds: sox counts a length in samples at its own default rate.
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.6f", tone.seconds);
    const std::string sox = "sox -q -n -r " + std::to_string(tone.rate) + " -c " +
                            std::to_string(tone.channels) + " -b 16 '" + wav.string() + "' synth " +
                            seconds + " sine 440 vol 0.5 2>/dev/null";
    const std::string lame =
        "lame --quiet " + tone.lameOptions + " '" + wav.string() + "' '" + mp3.string() + "'";
    if (std::system(sox.c_str()) != 0) {
        if (why)
            *why = "sox could not write a test tone (is sox installed?)";
        return std::nullopt;
    }
    if (std::system(lame.c_str()) != 0) {
        if (why)
            *why = "lame could not encode a test tone (is lame installed?)";
        return std::nullopt;
    }
    return mp3;
}

} // namespace audio_test
