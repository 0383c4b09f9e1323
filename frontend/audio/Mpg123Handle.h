// An owned libmpg123 decoder handle set up for gapless decoding, for lengths and for playback.
#pragma once

#include <mpg123.h>

namespace audio {

class Mpg123Handle {
public:
    Mpg123Handle();
    ~Mpg123Handle();
    Mpg123Handle(const Mpg123Handle&) = delete;
    Mpg123Handle& operator=(const Mpg123Handle&) = delete;

    mpg123_handle* get() const { return handle_; } // null when libmpg123 could not make one

private:
    mpg123_handle* handle_ = nullptr;
};

} // namespace audio
