// The mixer: sums every voice chunk by chunk; a voice that runs dry loops back or ends.
#include "frontend/audio/Mixer.h"

#include <algorithm>

namespace audio {

// Mixes the playing voices into one interleaved stereo buffer, two floats per frame, working in
// chunks that fit the scratch buffer. Voices that finish or are stopped leave the list at once,
// but their sources wait in retired_ until takeEnded hands them over, so mixing itself destroys
// none. Only voices that finish by themselves are reported as ended.
Mixer::Mixer(std::size_t maxVoices, std::size_t chunkFrames)
    : maxVoices_(maxVoices), chunkFrames_(std::max<std::size_t>(chunkFrames, 1)),
      scratch_(2 * chunkFrames_) {
    // Reserved up front so that mixing on the audio thread never allocates.
    voices_.reserve(maxVoices_);
    ended_.reserve(maxVoices_);
    retired_.reserve(maxVoices_);
}

// Loops are extra passes: 2 plays the source three times, and a negative count plays it once. A
// refused source is destroyed, as it was passed by value.
bool Mixer::add(int playback, std::unique_ptr<SampleSource> source, int loops, float volume) {
    if (!source || voices_.size() >= maxVoices_)
        return false;
    voices_.push_back(Voice{playback, std::move(source), std::max(loops, 0), volume});
    return true;
}

void Mixer::setVolume(int playback, float volume) {
    for (Voice& voice : voices_)
        if (voice.playback == playback)
            voice.volume = volume;
}

void Mixer::stop(int playback) {
    for (std::size_t i = 0; i < voices_.size(); ++i)
        if (voices_[i].playback == playback) {
            retire(i);
            break;
        }
    // A voice may have finished before the stop arrived; its waiting notice is dropped so that a
    // stopped playback is not reported as ended.
    std::erase(ended_, playback);
}

void Mixer::stopAll() {
    while (!voices_.empty())
        retire(voices_.size() - 1);
    ended_.clear();
}

void Mixer::retire(std::size_t index) {
    retired_.push_back(std::move(voices_[index].source));
    voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(index));
}

// With a 100-frame source, one loop and 256 frames wanted, it adds 100, rewinds, adds 100 more and
// returns false. The last 56 frames keep what the other voices put there.
bool Mixer::mixVoice(Voice& voice, float* out, std::size_t frames) {
    std::size_t done = 0;
    bool passHadFrames = true;
    while (done < frames) {
        const std::size_t got = voice.source->read(scratch_.data(), frames - done);
        for (std::size_t s = 0; s < 2 * got; ++s)
            out[2 * done + s] += scratch_[s] * voice.volume;
        done += got;
        if (got > 0) {
            passHadFrames = true;
            continue;
        }
        // An empty pass (a start past the end) would loop forever without a sound: end it.
        if (voice.loopsLeft == 0 || !passHadFrames || !voice.source->rewind())
            return false;
        --voice.loopsLeft;
        passHadFrames = false;
    }
    return true;
}

void Mixer::mix(float* out, std::size_t frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    // The constructor keeps the chunk at one frame or more, so this loop advances.
    for (std::size_t at = 0; at < frames; at += chunkFrames_) {
        const std::size_t n = std::min(chunkFrames_, frames - at);
        for (std::size_t i = 0; i < voices_.size();) {
            if (mixVoice(voices_[i], out + 2 * at, n)) {
                ++i;
                continue;
            }
            // The number is saved before retire erases the voice. The index then stays, because
            // the next voice has moved into its place.
            ended_.push_back(voices_[i].playback);
            retire(i);
        }
    }
    // Clamped only after all voices are summed: 0.8 + 0.7 - 0.6 must come out as 0.9, which
    // clamping along the way would spoil.
    for (std::size_t s = 0; s < 2 * frames; ++s)
        out[s] = std::clamp(out[s], -1.0f, 1.0f);
}

// Appends to the caller's lists without emptying them. Clearing the own lists keeps their reserved
// space for later mixing.
void Mixer::takeEnded(std::vector<int>& ended,
                      std::vector<std::unique_ptr<SampleSource>>& retired) {
    ended.insert(ended.end(), ended_.begin(), ended_.end());
    ended_.clear();
    for (auto& source : retired_)
        retired.push_back(std::move(source));
    retired_.clear();
}

} // namespace audio
