// Gapless MP3 length with libmpg123: exact from the encoder's tag, else from a full scan.
#include "frontend/audio/Mp3Length.h"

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
    // Opened here, not by libmpg123, so that a folder or an unreadable file says why.
    auto opened = SoundFile::open(file, reason);
    if (!opened)
        return fail(reason);
    if (opened->size() == 0)
        return fail("the file is empty");
    Mpg123Handle handle; // closed before the file
    mpg123_handle* mh = handle.get();
    if (!mh)
        return fail("libmpg123 could not make a decoder");
    if (mpg123_open_fd(mh, opened->fd()) != MPG123_OK)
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
