// Gapless MP3 length with libmpg123: exact from the encoder's tag, else from a full scan.
#include "frontend/audio/Mp3Length.h"

#include "frontend/audio/Mp3Memory.h"
#include "frontend/audio/Mpg123Handle.h"
#include "frontend/audio/SoundFile.h"

#include <mpg123.h>

namespace audio {

std::optional<std::int64_t> mp3DurationUs(const std::filesystem::path& file, std::string* why) {
    std::string reason;
    auto fail = [&](std::string what) -> std::optional<std::int64_t> {
        if (why)
            *why = std::move(what);
        return std::nullopt;
    };
    // Read whole by the reader the window's backend uses, so that a file both cannot play is
    // refused by both in the same words, and libmpg123 never reads a file itself.
    auto bytes = readSoundFile(file, reason);
    if (!bytes)
        return fail(reason);
    Mp3Memory memory;
    Mpg123Handle handle; // deleted before the bytes it reads
    mpg123_handle* mh = handle.get();
    if (!mh)
        return fail("libmpg123 could not make a decoder");
    if (!memory.open(mh, std::make_shared<const std::vector<unsigned char>>(std::move(*bytes))))
        return fail(std::string("not an MP3 stream: ") + mpg123_strerror(mh));
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(mh, &rate, &channels, &encoding) != MPG123_OK || rate <= 0)
        return fail(std::string("no MPEG audio frame found: ") + mpg123_strerror(mh));
    // Only the encoder's tag gives the exact length (frame count, delay and padding). Without it
    // (untagged VBR, or a frame too small to hold the tag) the length is a guess from the first
    // frame's bitrate, and the decoder plays the padding too: count the frames instead.
    long delay = -1;
    double unused = 0;
    if (mpg123_getstate(mh, MPG123_ENC_DELAY, &delay, &unused) != MPG123_OK || delay < 0) {
        if (mpg123_scan(mh) != MPG123_OK)
            return fail(std::string("the stream cannot be scanned: ") + mpg123_strerror(mh));
    }
    const off_t samples = mpg123_length(mh);
    if (samples < 0)
        return fail("the stream's length is unknown");
    return (static_cast<std::int64_t>(samples) * 1'000'000 + rate / 2) / rate;
}

} // namespace audio
