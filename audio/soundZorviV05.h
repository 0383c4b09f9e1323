// The sound catalogue: every named sound of the book with its start function play<name>() and
// the channel of its latest playback stop<name>, shared by every caller. Statics only.
#pragma once

#include "runtime/Sound.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>

// How page code uses it:
//   soundZorviV05::playonglets();                      // a new playback, now held in stoponglets
//   soundZorviV05::stoponglets->subscribe(rt::EventType::SoundComplete, this, &X::ecoute);
//   soundZorviV05::stop(soundZorviV05::stopjingle);    // stops the latest playback, if any
// Subscribe to the channel right after the start: a later start replaces the field, but each
// waiter keeps the notice of its own playback. A field is null until its sound's first start,
// so stop through soundZorviV05::stop(), which does nothing for an unset field.
// The first use of play<name>(), stop() or load() requests every file of the catalogue once
// (rt::Sound::load); the sounds are held until reset().
class soundZorviV05 {
public:
    soundZorviV05() = delete;

    using Channel = std::shared_ptr<rt::SoundChannel>;

#define PB_SOUND(name, play, stop, folder, file)                                                   \
    static void play();                                                                            \
    static inline Channel stop;
#define PB_LAYER(name, play, stop, volume, folder, file)                                           \
    PB_SOUND(name, play, stop, folder, file)                                                       \
    static inline double volume = 0;
#include "audio/CatalogueEntries.h"
#undef PB_LAYER
#undef PB_SOUND

    // Stops the playback of `channel`; an unset field, an ended or a stopped playback: nothing.
    static void stop(const Channel& channel);

    // Requests every file now, if not done yet (the first start does it otherwise).
    static void load();
    static bool loaded();

    // Back to the launch state: no sounds held, every channel field unset, layer volumes 0.
    // Also resets the quit dialog's copy (soundZorvi). For a new rt::Runtime in the same process.
    static void reset();

    // Music layers loop this many more times after their first pass.
    static constexpr int layerLoops = 2147483647;

    // The table behind the catalogue, in catalogue order.
    struct Entry {
        std::string_view name;
        std::string_view folder; // under "AS/soundAS/"
        std::string_view file;
        void (*play)();
        Channel* channel;
        double* volume; // music layers only, else null
    };
    static std::span<const Entry> entries();
    static const Entry* find(std::string_view name);
    // "AS/soundAS/" + folder + "/" + file.
    static std::string pathOf(const Entry& entry);
    // The loaded sound of an entry; null before the catalogue is loaded.
    static std::shared_ptr<rt::Sound> soundOf(const Entry& entry);
};
