// libmpg123 handles: the library is set up once per process, every handle decodes gaplessly
// and quietly (a broken file is reported by the result codes, not on stderr).
#include "frontend/audio/Mpg123Handle.h"

namespace audio {

namespace {

bool libraryReady() {
    static const bool ready = mpg123_init() == MPG123_OK;
    return ready;
}

} // namespace

Mpg123Handle::Mpg123Handle() {
    if (!libraryReady())
        return;
    handle_ = mpg123_new(nullptr, nullptr);
    if (!handle_)
        return;
    mpg123_param(handle_, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
}

Mpg123Handle::~Mpg123Handle() {
    if (handle_)
        mpg123_delete(handle_);
}

} // namespace audio
