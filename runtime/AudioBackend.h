// What the runtime needs from a sound device: load, play, stop, volume, and the ends of playbacks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

struct PlayResult {
    int playback = -1; // backend playback id; -1 when nothing could be played
    // Set by deterministic backends: the runtime schedules the end on its clock this long after
    // the start. Unset: the backend reports the end through pollEnded().
    std::optional<std::int64_t> endsAfterUs;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Reads the file at `resolvedPath` (the runtime resolves relative paths under the assets
    // folder). Returns a handle, or -1 when the file cannot be read.
    virtual int load(const std::string& resolvedPath) = 0;
    virtual PlayResult play(int handle, double startMs, int loops, double volume) = 0;
    virtual void setVolume(int playback, double volume) = 0;
    // A stopped playback is never reported by pollEnded().
    virtual void stop(int playback) = 0;
    virtual void stopAll() = 0;
    // Playbacks that reached their natural end since the last call (real-time backends).
    virtual void pollEnded(std::vector<int>& ended) { (void)ended; }
};

} // namespace rt
