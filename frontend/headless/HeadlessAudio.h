// Sound for the virtual clock: nothing is heard, and every playback lasts its file's true
// decoded length (or one length for all), so that sound ends fall at repeatable times.
#pragma once

#include "runtime/AudioBackend.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace headless {

class HeadlessAudio : public rt::AudioBackend {
public:
    // `soundMs`: every sound lasts this long, read or not (for machines without the sound
    // files); unset: each lasts as long as its MP3 decodes, and an unreadable file gives -1
    // and, the first time, one line on stderr saying why.
    explicit HeadlessAudio(std::optional<int> soundMs = std::nullopt) : soundMs_(soundMs) {}

    int load(const std::string& resolvedPath) override;
    rt::PlayResult play(int handle, double startMs, int loops, double volume) override;
    void setVolume(int, double) override {}
    void stop(int) override {}
    void stopAll() override {}

private:
    std::optional<int> soundMs_;
    std::vector<std::int64_t> lengthsUs_; // by handle
    std::map<std::string, int> handles_;  // a file is measured once
    std::set<std::string> reported_;      // unreadable files already named on stderr
    int nextPlayback_ = 1;
};

} // namespace headless
