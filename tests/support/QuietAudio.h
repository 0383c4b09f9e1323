// A sound device for runs that never listen: every sound is readable and lasts one second.
// Shared by the window and renderer tests and the benchmarks.
#pragma once

#include "runtime/AudioBackend.h"

#include <string>

namespace testsupport {

class QuietAudio : public rt::AudioBackend {
public:
    int load(const std::string&) override { return 0; }
    rt::PlayResult play(int, double, int, double) override { return {next_++, 1'000'000}; }
    void setVolume(int, double) override {}
    void stop(int) override {}
    void stopAll() override {}

private:
    int next_ = 1;
};

} // namespace testsupport
