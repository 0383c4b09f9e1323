// The window's sound device: MP3 files kept compressed in memory, decoded while they play by
// our own mixer on an SDL audio device; ends reach the app's thread through pollEnded().
#pragma once

#include "frontend/audio/Mixer.h"
#include "frontend/audio/Mp3Decoder.h"
#include "runtime/AudioBackend.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace audio {

struct SdlAudioOptions {
    int rate = 44100;        // device frames per second
    int bufferFrames = 512;  // asked for: 11.6 ms at 44100 Hz, the longest a touch waits
    std::size_t voices = 64; // playbacks at once; a start beyond them cannot play
    // Called on the audio thread after each buffer is mixed, with the buffer's frames and the
    // voices that were playing at its start; for measurements. Must not block; what it throws
    // is a failure of the sound output.
    void (*afterMix)(void* context, std::size_t frames, std::size_t voices) = nullptr;
    void* afterMixContext = nullptr;
};

class SdlAudioBackend final : public rt::AudioBackend {
public:
    // Opens the default device, falling back to SDL's dummy driver when there is no sound card,
    // so that the window works anywhere. Without any device every start returns playback -1.
    explicit SdlAudioBackend(SdlAudioOptions options = {});
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool deviceOpen() const { return device_ != 0; }
    const std::string& driver() const { return driver_; } // "pulseaudio", "dummy", …; "" if none
    int deviceRate() const { return deviceRate_; }
    int bufferFrames() const { return bufferFrames_; } // as the device granted them
    // "audio: driver dummy, 44100 Hz, 512-frame buffers (11.6 ms)", or that there is none.
    std::string describe() const;

    int load(const std::string& resolvedPath) override;
    rt::PlayResult play(int handle, double startMs, int loops, double volume) override;
    void setVolume(int playback, double volume) override;
    void stop(int playback) override;
    void stopAll() override;
    // Throws std::runtime_error ("the sound output failed: why") once mixing on the audio
    // thread has failed; the device plays silence from then on.
    void pollEnded(std::vector<int>& ended) override;

    // Memory held by loaded files (their compressed bytes).
    std::size_t loadedBytes() const;

private:
    struct LockedMixer;
    static void fill(void* self, unsigned char* stream, int length);
    void keepFailure(const char* what);
    bool openDevice(const SdlAudioOptions& options);

    SdlAudioOptions options_;
    std::uint32_t device_ = 0;
    std::string driver_;
    int deviceRate_ = 0;
    int bufferFrames_ = 0;
    Mixer mixer_;
    std::vector<Mp3Bytes> files_;
    std::unordered_map<std::string, int> handleOfPath_;
    int nextPlayback_ = 1;
    char failure_[160] = {}; // why mixing failed, written under the device lock; "" while not
};

} // namespace audio
