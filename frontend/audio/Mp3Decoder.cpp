// One playback decoded from memory: the output format set once, seeks by frame, reads to the end.
#include "frontend/audio/Mp3Decoder.h"

#include <algorithm>

namespace audio {

std::unique_ptr<Mp3Decoder> Mp3Decoder::open(Mp3Bytes bytes, long outputRate, std::string* error) {
    auto fail = [error](std::string why) -> std::unique_ptr<Mp3Decoder> {
        if (error)
            *error = std::move(why);
        return nullptr;
    };
    if (!bytes || bytes->empty())
        return fail("the file is empty");
    std::unique_ptr<Mp3Decoder> decoder(new Mp3Decoder());
    mpg123_handle* mh = decoder->handle_.get();
    if (!mh)
        return fail("libmpg123 could not make a decoder");
    decoder->outputRate_ = outputRate;
    // One output format only: stereo float at the device rate; libmpg123 converts channels and
    // resamples (its own resampler) whatever the file holds.
    mpg123_param(mh, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET | MPG123_FORCE_STEREO, 0);
    mpg123_param(mh, MPG123_FORCE_RATE, outputRate, 0);
    mpg123_format_none(mh);
    if (mpg123_format(mh, outputRate, MPG123_STEREO, MPG123_ENC_FLOAT_32) != MPG123_OK)
        return fail(std::string("libmpg123 cannot produce the output format: ") +
                    mpg123_strerror(mh));
    if (!decoder->memory_.open(mh, std::move(bytes)))
        return fail(std::string("not an MP3 stream: ") + mpg123_strerror(mh));
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(mh, &rate, &channels, &encoding) != MPG123_OK)
        return fail(std::string("no MPEG audio frame found: ") + mpg123_strerror(mh));
    if (rate != outputRate || channels != 2 || encoding != MPG123_ENC_FLOAT_32)
        return fail("libmpg123 did not give the requested output format");
    mpg123_frameinfo2 info{};
    if (mpg123_info2(mh, &info) == MPG123_OK)
        decoder->nativeRate_ = info.rate;
    return decoder;
}

Mp3Decoder::~Mp3Decoder() {
    // Closed here, while reader_ still exists: members are destroyed only after this body.
    if (handle_.get())
        mpg123_close(handle_.get());
}

bool Mp3Decoder::seekMs(double ms) {
    // Kept for later rewinds too. 1500 ms at 44100 Hz gives frame 66150; a negative time gives 0.
    startFrame_ = static_cast<off_t>(std::max(0.0, ms) * static_cast<double>(outputRate_) / 1000.0);
    return rewind();
}

bool Mp3Decoder::rewind() {
    const off_t at = mpg123_seek(handle_.get(), startFrame_, SEEK_SET);
    // A start beyond the end lands on the end: the playback is simply empty.
    ended_ = at < 0;
    return at >= 0;
}

std::size_t Mp3Decoder::read(float* out, std::size_t frames) {
    constexpr std::size_t frameBytes = 2 * sizeof(float);
    std::size_t filled = 0;
    while (!ended_ && filled < frames) {
        std::size_t done = 0;
        const int rc =
            mpg123_read(handle_.get(), reinterpret_cast<unsigned char*>(out + 2 * filled),
                        (frames - filled) * frameBytes, &done);
        filled += done / frameBytes;
        // A format notice can come without any samples, so it must be handled before the
        // empty-read test below, which would end the playback.
        if (rc == MPG123_NEW_FORMAT)
            continue;
        if (rc != MPG123_OK)
            ended_ = true; // the end, or a broken stream: either way the playback is over
        else if (done == 0)
            ended_ = true;
    }
    // Silences the unfilled tail: with 300 of 1024 frames filled, floats 600 to 2047 become zero.
    std::fill(out + 2 * filled, out + 2 * frames, 0.0f);
    return filled;
}

std::int64_t Mp3Decoder::lengthFrames() const {
    const off_t length = mpg123_length(handle_.get());
    // An unknown length is negative in libmpg123 and becomes 0 here.
    return length < 0 ? 0 : static_cast<std::int64_t>(length);
}

} // namespace audio
