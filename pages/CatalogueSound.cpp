// Starting, reading and stopping a catalogue sound named by data.
#include "pages/CatalogueSound.h"

#include "runtime/Sound.h"

namespace pages {

std::shared_ptr<rt::SoundChannel> CatalogueSound::start() const {
    if (play)
        play();
    return latest();
}

std::shared_ptr<rt::SoundChannel> CatalogueSound::latest() const {
    return channel ? *channel : nullptr;
}

void CatalogueSound::stopLatest() const {
    if (auto playback = latest())
        playback->stop();
}

} // namespace pages
