// A catalogue sound named by data: its start function and its channel field, so that the page
// framework can start a sound, wait on the playback it started and stop the newest one.
#pragma once

#include <memory>

namespace rt {
class SoundChannel;
}

namespace pages {

struct CatalogueSound {
    void (*play)() = nullptr;                             // play<name>()
    std::shared_ptr<rt::SoundChannel>* channel = nullptr; // &stop<name>: the latest playback

    // Starts a playback and returns the one the catalogue then holds (null if it holds none).
    std::shared_ptr<rt::SoundChannel> start() const;
    // The playback the catalogue holds now (null before the first start).
    std::shared_ptr<rt::SoundChannel> latest() const;
    // Stops the newest playback only; earlier ones play on. Nothing happens before a start.
    void stopLatest() const;
};

} // namespace pages

// Names the catalogue entry `name` by its start function and channel field:
// CATALOGUE_SOUND(tirer) is {&soundZorviV05::playtirer, &soundZorviV05::stoptirer}.
#define CATALOGUE_SOUND(name)                                                                      \
    ::pages::CatalogueSound {                                                                      \
        &::soundZorviV05::play##name, &::soundZorviV05::stop##name                                 \
    }
