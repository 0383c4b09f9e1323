// The replaced reads and seeks: a copy out of the bytes, a seek within them.
#include "frontend/audio/Mp3Memory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace audio {

bool Mp3Memory::open(mpg123_handle* mh, Mp3Bytes bytes) {
    // Shares ownership of the compressed bytes, so they stay alive while this object holds them.
    bytes_ = std::move(bytes);
    position_ = 0;
    // The callbacks must be in place before the open, which hands them `this` as their handle; the
    // object must therefore stay at this address while `mh` uses it.
    return mpg123_replace_reader_handle(mh, &Mp3Memory::readBytes, &Mp3Memory::seekBytes,
                                        nullptr) == MPG123_OK &&
           mpg123_open_handle(mh, this) == MPG123_OK;
}

long Mp3Memory::readBytes(void* handle, void* buffer, std::size_t count) {
    auto* memory = static_cast<Mp3Memory*>(handle);
    const auto& bytes = *memory->bytes_;
    // position_ never passes the size, so the subtraction cannot wrap. With 1000 bytes, position
    // 900 and count 4096, n is 100; the next read gives 0, the end of the stream.
    const std::size_t n = std::min(count, bytes.size() - memory->position_);
    std::memcpy(buffer, bytes.data() + memory->position_, n);
    memory->position_ += n;
    return static_cast<long>(n);
}

off_t Mp3Memory::seekBytes(void* handle, off_t offset, int whence) {
    auto* memory = static_cast<Mp3Memory*>(handle);
    const auto size = static_cast<off_t>(memory->bytes_->size());
    off_t base = 0;
    if (whence == SEEK_CUR)
        base = static_cast<off_t>(memory->position_);
    else if (whence == SEEK_END)
        base = size;
    // SEEK_SET keeps base 0. For 1000 bytes, SEEK_END with -128 gives 872.
    const off_t target = base + offset;
    // The end itself is a valid target; a refused seek leaves position_ as it was, which keeps
    // readBytes in range.
    if (target < 0 || target > size)
        return -1;
    memory->position_ = static_cast<std::size_t>(target);
    return target;
}

} // namespace audio
