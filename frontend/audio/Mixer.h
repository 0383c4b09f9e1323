// Mixes many overlapping playbacks into one stereo float buffer, each with its own volume and
// loop count, and keeps the ids of those that reached their natural end. Not thread-safe: the
// device wrapper runs every call under the audio device's lock.
#pragma once

#include "frontend/audio/SampleSource.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace audio {

class Mixer {
public:
    // At most `maxVoices` playbacks at once; `chunkFrames` is the largest piece mixed in one go.
    explicit Mixer(std::size_t maxVoices, std::size_t chunkFrames = 1024);

    // False when every voice is busy (the source is then dropped).
    bool add(int playback, std::unique_ptr<SampleSource> source, int loops, float volume);
    void setVolume(int playback, float volume);
    // A stopped playback is never reported as ended, also if it ended before the stop.
    void stop(int playback);
    void stopAll();

    // Overwrites `frames` interleaved stereo frames with the mix, clamped to [-1, 1].
    void mix(float* out, std::size_t frames);

    // Moves out the playbacks that ended since the last call, oldest first, and the sources
    // of every finished voice, so that they are freed outside the audio device's lock.
    void takeEnded(std::vector<int>& ended, std::vector<std::unique_ptr<SampleSource>>& retired);

    std::size_t playing() const { return voices_.size(); }
    std::size_t capacity() const { return maxVoices_; }

private:
    struct Voice {
        int playback = -1;
        std::unique_ptr<SampleSource> source;
        int loopsLeft = 0;
        float volume = 1;
    };
    // Adds up to `frames` frames of `voice` into out; false once it has ended.
    bool mixVoice(Voice& voice, float* out, std::size_t frames);
    void retire(std::size_t index);

    std::size_t maxVoices_;
    std::size_t chunkFrames_;
    std::vector<Voice> voices_;
    std::vector<float> scratch_;
    std::vector<int> ended_;
    std::vector<std::unique_ptr<SampleSource>> retired_;
};

} // namespace audio
