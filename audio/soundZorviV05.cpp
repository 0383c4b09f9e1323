// The catalogue's statics: one table built from CatalogueEntries.h drives loading, starts and
// paths; each play<name>() is a one-line call into start().
#include "audio/soundZorviV05.h"

#include "audio/soundZorvi.h"

#include <array>
#include <vector>

namespace {

// Expanding the catalogue here and again in table() gives each sound the same position in both, so
// an Id converts directly to an index. count comes last and therefore equals the number of
// entries.
enum class Id : std::size_t {
#define PB_SOUND(name, play, stop, folder, file) name,
#define PB_LAYER(name, play, stop, volume, folder, file) name,
#include "audio/CatalogueEntries.h"
#undef PB_LAYER
#undef PB_SOUND
    count
};

constexpr std::size_t entryCount = static_cast<std::size_t>(Id::count);

// Held for the life of the app (until reset()), in catalogue order; empty before the first use.
std::vector<std::shared_ptr<rt::Sound>>& sounds() {
    static std::vector<std::shared_ptr<rt::Sound>> held;
    return held;
}

// Built on the first call and never changed. A null volume pointer is what marks an entry as an
// ordinary sound rather than a music layer.
const std::array<soundZorviV05::Entry, entryCount>& table() {
    static const std::array<soundZorviV05::Entry, entryCount> entries = {{
#define PB_SOUND(name, play, stop, folder, file)                                                   \
    {#name, folder, file, &soundZorviV05::play, &soundZorviV05::stop, nullptr},
#define PB_LAYER(name, play, stop, volume, folder, file)                                           \
    {#name, folder, file, &soundZorviV05::play, &soundZorviV05::stop, &soundZorviV05::volume},
#include "audio/CatalogueEntries.h"
#undef PB_LAYER
#undef PB_SOUND
    }};
    return entries;
}

// load() must run first, because sounds() is empty until then and the index would be out of range.
// An earlier playback is not stopped here; its channel is merely replaced in the shared field.
void start(Id id) {
    soundZorviV05::load();
    const auto index = static_cast<std::size_t>(id);
    const soundZorviV05::Entry& entry = table()[index];
    const bool layer = entry.volume != nullptr;
    auto channel = sounds()[index]->play(0, layer ? soundZorviV05::layerLoops : 0);
    *entry.channel = channel;
    // A layer's volume belongs to its channel, so it can only be applied once the start gave one.
    if (layer && channel)
        channel->setVolume(*entry.volume);
}

} // namespace

#define PB_SOUND(name, play, stop, folder, file)                                                   \
    void soundZorviV05::play() {                                                                   \
        start(Id::name);                                                                           \
    }
// The volume argument is dropped because start() finds it through the table.
#define PB_LAYER(name, play, stop, volume, folder, file) PB_SOUND(name, play, stop, folder, file)
#include "audio/CatalogueEntries.h"
#undef PB_LAYER
#undef PB_SOUND

void soundZorviV05::stop(const Channel& channel) {
    load();
    if (channel)
        channel->stop();
}

// The held list doubles as the loaded flag, so clearing it in reset() makes the next use request
// the files again.
bool soundZorviV05::loaded() {
    return !sounds().empty();
}

void soundZorviV05::load() {
    if (loaded())
        return;
    // Sounds are appended in table order, which keeps sounds()[i] paired with entries()[i].
    auto& held = sounds();
    held.reserve(entryCount);
    for (const Entry& entry : entries())
        held.push_back(rt::Sound::load(pathOf(entry)));
    // A layer volume written before the first load is overwritten with 0 here; one written later
    // stays until reset().
    for (const Entry& entry : entries())
        if (entry.volume)
            *entry.volume = 0;
}

// Channel fields are only released, with no stop() call on their playbacks.
void soundZorviV05::reset() {
    sounds().clear();
    for (const Entry& entry : entries()) {
        entry.channel->reset();
        if (entry.volume)
            *entry.volume = 0;
    }
    soundZorvi::reset();
}

std::span<const soundZorviV05::Entry> soundZorviV05::entries() {
    return table();
}

// Linear search for an exact, case-sensitive match; null if no entry has that name.
const soundZorviV05::Entry* soundZorviV05::find(std::string_view name) {
    for (const Entry& entry : entries())
        if (entry.name == name)
            return &entry;
    return nullptr;
}

std::string soundZorviV05::pathOf(const Entry& entry) {
    std::string path = "AS/soundAS/";
    path.append(entry.folder).append("/").append(entry.file);
    return path;
}

// The entry is recognised by its address, so a copy of a table entry gives null. The distance from
// the table's start is the index: the third entry gives 2.
std::shared_ptr<rt::Sound> soundZorviV05::soundOf(const Entry& entry) {
    const auto all = entries();
    if (!loaded() || &entry < all.data() || &entry >= all.data() + all.size())
        return nullptr;
    return sounds()[static_cast<std::size_t>(&entry - all.data())];
}
