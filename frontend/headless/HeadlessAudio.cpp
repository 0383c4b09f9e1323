// Lengths from the MP3 decoder; playbacks are only their end times.
#include "HeadlessAudio.h"

#include "frontend/audio/Mp3Length.h"
#include "frontend/audio/SoundFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace headless {

int HeadlessAudio::load(const std::string& resolvedPath) {
    if (auto it = handles_.find(resolvedPath); it != handles_.end())
        return it->second;
    std::int64_t lengthUs = 0;
    if (soundMs_) {
        lengthUs = static_cast<std::int64_t>(*soundMs_) * 1000;
    } else {
        std::string why;
        auto measured = audio::mp3DurationUs(resolvedPath, &why);
        if (!measured) {
            if (reported_.insert(resolvedPath).second)
                audio::reportUnplayable(resolvedPath, why);
            return -1; // not remembered: a file that appears later can still be read
        }
        lengthUs = *measured;
    }
    lengthsUs_.push_back(lengthUs);
    int handle = static_cast<int>(lengthsUs_.size()) - 1;
    handles_[resolvedPath] = handle;
    return handle;
}

rt::PlayResult HeadlessAudio::play(int handle, double startMs, int loops, double) {
    rt::PlayResult result;
    if (handle < 0 || handle >= static_cast<int>(lengthsUs_.size()))
        return result;
    std::int64_t length = lengthsUs_[static_cast<std::size_t>(handle)];
    double start = std::isfinite(startMs) ? std::clamp(startMs * 1000, 0.0, double(length)) : 0;
    // Every loop starts again at the start offset.
    std::int64_t once = length - static_cast<std::int64_t>(start);
    const std::int64_t plays = 1 + static_cast<std::int64_t>(std::max(loops, 0));
    result.playback = nextPlayback_++;
    // A length the microsecond clock cannot hold never ends.
    if (once <= std::numeric_limits<std::int64_t>::max() / plays)
        result.endsAfterUs = once * plays;
    return result;
}

} // namespace headless
