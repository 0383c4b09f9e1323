// Gapless MP3 length with libmpg123: exact from the encoder's tag, else from a full scan.
#include "frontend/audio/Mp3Length.h"

#include "frontend/audio/Mpg123Handle.h"

#include <mpg123.h>

namespace audio {

std::optional<std::int64_t> mp3DurationUs(const std::filesystem::path& file) {
    Mpg123Handle handle;
    mpg123_handle* mh = handle.get();
    if (!mh || mpg123_open(mh, file.c_str()) != MPG123_OK)
        return std::nullopt;
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(mh, &rate, &channels, &encoding) != MPG123_OK || rate <= 0)
        return std::nullopt;
    // Only the encoder's tag gives the exact length (frame count, delay and padding). Without it
    // (untagged VBR, or a frame too small to hold the tag) the length is a guess from the first
    // frame's bitrate, and the decoder plays the padding too: count the frames instead.
    long delay = -1;
    double unused = 0;
    if (mpg123_getstate(mh, MPG123_ENC_DELAY, &delay, &unused) != MPG123_OK || delay < 0) {
        if (mpg123_scan(mh) != MPG123_OK)
            return std::nullopt;
    }
    const off_t samples = mpg123_length(mh);
    if (samples < 0)
        return std::nullopt;
    return (static_cast<std::int64_t>(samples) * 1'000'000 + rate / 2) / rate;
}

} // namespace audio
