// A sound device for catalogue tests: records every request and gives every playback a fixed
// length on the runtime's virtual clock, so that ends fall at known times.
#pragma once

#include "runtime/AudioBackend.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace audio_test {

class RecordingAudio : public rt::AudioBackend {
public:
    struct Start {
        int handle;
        double startMs;
        int loops;
        double volume;
        int playback;
    };

    std::int64_t lengthUs = 1'000'000; // of one pass through any sound

    std::vector<std::string> loads; // resolved paths, in request order; handle = index
    std::vector<Start> starts;      // in start order
    std::map<int, double> volumeOf; // playback → latest volume given
    std::vector<int> stops;         // playbacks stopped one by one
    int stopAlls = 0;

    int load(const std::string& resolvedPath) override {
        loads.push_back(resolvedPath);
        return static_cast<int>(loads.size()) - 1;
    }
    rt::PlayResult play(int handle, double startMs, int loops, double volume) override {
        const int playback = static_cast<int>(starts.size()) + 1;
        starts.push_back({handle, startMs, loops, volume, playback});
        volumeOf[playback] = volume;
        return {playback, lengthUs * (static_cast<std::int64_t>(loops) + 1)};
    }
    void setVolume(int playback, double volume) override { volumeOf[playback] = volume; }
    void stop(int playback) override { stops.push_back(playback); }
    void stopAll() override { ++stopAlls; }

    const std::string& pathOfStart(std::size_t i) const {
        return loads.at(static_cast<std::size_t>(starts.at(i).handle));
    }
};

} // namespace audio_test
