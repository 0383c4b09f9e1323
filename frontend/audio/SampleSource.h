// What the mixer plays: a source of stereo float frames at the device rate that can start over.
#pragma once

#include <cstddef>

namespace audio {

class SampleSource {
public:
    virtual ~SampleSource() = default;
    // Fills up to `frames` interleaved stereo frames; fewer (or 0) only at the end of the sound.
    virtual std::size_t read(float* out, std::size_t frames) = 0;
    // Back to where the playback started, for the next loop; false when that is impossible.
    virtual bool rewind() = 0;
};

} // namespace audio
