// libmpg123 reading an MP3 held in memory through replaced I/O: neither a length nor a start
// reads the file itself, whose bytes came through the app's one bounded reader.
#pragma once

#include <mpg123.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace audio {

using Mp3Bytes = std::shared_ptr<const std::vector<unsigned char>>;

// The bytes and the read position of one libmpg123 handle.
class Mp3Memory {
public:
    // Opens `mh` on `bytes`; false when libmpg123 refuses (its reason: mpg123_strerror(mh)).
    // This must outlive the handle's use of it.
    bool open(mpg123_handle* mh, Mp3Bytes bytes);

private:
    static long readBytes(void* handle, void* buffer, std::size_t count);
    static off_t seekBytes(void* handle, off_t offset, int whence);

    Mp3Bytes bytes_;
    std::size_t position_ = 0;
};

} // namespace audio
