// Streams one playback of an MP3 held in memory: gapless, resampled by libmpg123 to the
// device rate, stereo float. Many decoders can share one file's compressed bytes.
#pragma once

#include "frontend/audio/Mp3Memory.h"
#include "frontend/audio/Mpg123Handle.h"
#include "frontend/audio/SampleSource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace audio {

class Mp3Decoder final : public SampleSource {
public:
    // Null when the bytes are no MP3 this decoder can play; `error` then says why.
    static std::unique_ptr<Mp3Decoder> open(Mp3Bytes bytes, long outputRate, std::string* error);
    ~Mp3Decoder() override;

    // Starts `ms` into the sound (and loops back there); past the end, the playback is empty.
    bool seekMs(double ms);
    std::size_t read(float* out, std::size_t frames) override;
    bool rewind() override;

    long nativeRate() const { return nativeRate_; }
    // Frames at the output rate, from the stream's header or tag (exact for tagged files).
    std::int64_t lengthFrames() const;

private:
    Mp3Decoder() = default;

    Mpg123Handle handle_;
    Mp3Memory memory_;
    long outputRate_ = 0;
    long nativeRate_ = 0;
    off_t startFrame_ = 0;
    bool ended_ = false;
};

} // namespace audio
