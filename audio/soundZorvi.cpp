// The quit dialog's catalogue copy: its own sound object for the tab click.
#include "audio/soundZorvi.h"

namespace {

std::shared_ptr<rt::Sound>& onglets() {
    static std::shared_ptr<rt::Sound> sound;
    return sound;
}

} // namespace

void soundZorvi::playonglets() {
    if (!onglets())
        onglets() = rt::Sound::load("AS/soundAS/MAIN/onglets.mp3");
    stoponglets = onglets()->play(0, 0);
}

void soundZorvi::reset() {
    onglets().reset();
    stoponglets.reset();
}
