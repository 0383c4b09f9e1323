// MP3 test files made at test time: a sine tone of a known length, written by sox and encoded by
// lame with given options, in a scratch folder of the test run.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace audio_test {

struct Tone {
    double seconds;
    int rate;
    int channels;
    std::string lameOptions; // e.g. "-b 128", "-V2", "-t -V2" (no tag)
};

// The folder for this test program's files, made on first use and removed at its end.
std::filesystem::path scratchDir();

// Writes the tone as `name`.mp3 in scratchDir() (again only if missing); nullopt when sox or
// lame is not installed or fails. `why` says what went wrong.
std::optional<std::filesystem::path> makeTone(const std::string& name, const Tone& tone,
                                              std::string* why = nullptr);

} // namespace audio_test
