// Linked into every test program: SDL must find no real device while tests run, so audio and
// video go to SDL's dummy drivers unless the caller's environment already chose one.
#include <cstdlib>

namespace {

const bool environmentSet = [] {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    return true;
}();

} // namespace
