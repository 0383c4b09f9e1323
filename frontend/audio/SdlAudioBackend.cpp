// The SDL device side of the real audio: opening with a fallback, the device callback, and the
// locking that hands voices between the app's thread and the audio thread.
#include "frontend/audio/SdlAudioBackend.h"

#include "frontend/audio/SoundFile.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <stdexcept>
#include <string>

namespace audio {

namespace {

constexpr int channels = 2;

// A machine with no sound card and no sound server (a build machine, CI): trying ALSA there only
// fills stderr with its complaints before the dummy driver takes over, so go to it at once.
// An SDL_AUDIODRIVER chosen by the user is always tried first.
bool nothingToPlayOn() {
    if (std::getenv("SDL_AUDIODRIVER"))
        return false;
    // No /proc/asound at all: the kernel has no sound support.
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    if (cards && std::getline(cards, first) && first.find("no soundcards") == std::string::npos)
        return false;
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    if (!runtimeDir)
        return true;
    const std::string dir = runtimeDir;
    return !std::filesystem::exists(dir + "/pulse/native") &&
           !std::filesystem::exists(dir + "/pipewire-0");
}

} // namespace

// The callback runs under the device lock, so holding it makes every mixer call safe. The app
// never takes a lock of its own around these calls, and the callback never calls the app.
struct SdlAudioBackend::LockedMixer {
    explicit LockedMixer(SdlAudioBackend& backend)
        : device(backend.device_), mixer(backend.mixer_) {
        if (device)
            SDL_LockAudioDevice(device);
    }
    ~LockedMixer() {
        if (device)
            SDL_UnlockAudioDevice(device);
    }
    LockedMixer(const LockedMixer&) = delete;
    LockedMixer& operator=(const LockedMixer&) = delete;
    Mixer* operator->() { return &mixer; }

    SDL_AudioDeviceID device;
    Mixer& mixer;
};

SdlAudioBackend::SdlAudioBackend(SdlAudioOptions options)
    : options_(options), mixer_(options.voices, static_cast<std::size_t>(options.bufferFrames)) {
    if (!nothingToPlayOn() && openDevice(options_))
        return;
    // No sound card: SDL picked a driver that cannot open a device (ALSA without a card). The
    // dummy driver plays in real time into nothing, so the app keeps its timing. The override
    // beats an SDL_AUDIODRIVER variable; it is dropped again once the device is open.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = openDevice(options_);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened)
        std::fprintf(stderr, "audio: no sound device, not even SDL's dummy driver: %s\n",
                     SDL_GetError());
}

bool SdlAudioBackend::openDevice(const SdlAudioOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec want{};
    want.freq = options.rate;
    want.format = AUDIO_F32SYS;
    want.channels = channels;
    want.samples = static_cast<Uint16>(options.bufferFrames);
    want.callback = &SdlAudioBackend::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // SDL converts to the device's own rate and format, so the mixer keeps to ours; but the
    // buffer is the device's own, so that no second buffer of SDL's adds to the wait.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    deviceRate_ = have.freq;
    bufferFrames_ = have.samples;
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "";
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// An exception must not leave the callback (SDL's thread would end the process): the failure is
// kept, without allocating, and the device plays silence from then on; the app's thread is told
// at its next poll.
void SdlAudioBackend::fill(void* self, unsigned char* stream, int length) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    if (backend->failure_[0] != '\0') {
        std::memset(stream, 0, static_cast<std::size_t>(length));
        return;
    }
    try {
        const auto frames = static_cast<std::size_t>(length) / (channels * sizeof(float));
        const std::size_t voices = backend->mixer_.playing();
        backend->mixer_.mix(reinterpret_cast<float*>(stream), frames);
        if (backend->options_.afterMix)
            backend->options_.afterMix(backend->options_.afterMixContext, frames, voices);
        return;
    } catch (const std::bad_alloc&) {
        backend->keepFailure("out of memory");
    } catch (const std::exception& e) {
        backend->keepFailure(e.what());
    } catch (...) {
        backend->keepFailure("an unknown error");
    }
    std::memset(stream, 0, static_cast<std::size_t>(length));
}

void SdlAudioBackend::keepFailure(const char* what) {
    std::snprintf(failure_, sizeof failure_, "%s", *what ? what : "an unknown error");
}

std::string SdlAudioBackend::describe() const {
    if (!device_)
        return "audio: no sound device";
    char line[160];
    std::snprintf(line, sizeof line, "audio: driver %s, %d Hz, %d-frame buffers (%.1f ms)",
                  driver_.c_str(), deviceRate_, bufferFrames_,
                  1000.0 * bufferFrames_ / std::max(deviceRate_, 1));
    return line;
}

int SdlAudioBackend::load(const std::string& resolvedPath) {
    if (auto it = handleOfPath_.find(resolvedPath); it != handleOfPath_.end())
        return it->second;
    std::string why;
    auto bytes = readSoundFile(resolvedPath, why);
    if (bytes) {
        auto shared = std::make_shared<const std::vector<unsigned char>>(std::move(*bytes));
        // Checked once here, so that a start of a broken file fails at once and quietly.
        if (Mp3Decoder::open(shared, deviceRate_ ? deviceRate_ : options_.rate, &why)) {
            files_.push_back(std::move(shared));
            const int handle = static_cast<int>(files_.size()) - 1;
            handleOfPath_.emplace(resolvedPath, handle);
            return handle;
        }
    }
    reportUnplayable(resolvedPath, why);
    handleOfPath_.emplace(resolvedPath, -1);
    return -1;
}

rt::PlayResult SdlAudioBackend::play(int handle, double startMs, int loops, double volume) {
    if (!device_ || handle < 0 || handle >= static_cast<int>(files_.size()))
        return {};
    // Opening a decoder reads only the first frame: this is all a start costs on the app's thread.
    auto decoder = Mp3Decoder::open(files_[static_cast<std::size_t>(handle)], deviceRate_, nullptr);
    if (!decoder)
        return {};
    if (startMs > 0)
        decoder->seekMs(startMs);
    const int playback = nextPlayback_++;
    const auto gain = static_cast<float>(std::clamp(volume, 0.0, 1.0));
    if (!LockedMixer(*this)->add(playback, std::move(decoder), loops, gain))
        return {};
    return {playback, std::nullopt};
}

void SdlAudioBackend::setVolume(int playback, double volume) {
    LockedMixer(*this)->setVolume(playback, static_cast<float>(std::clamp(volume, 0.0, 1.0)));
}

void SdlAudioBackend::stop(int playback) {
    LockedMixer(*this)->stop(playback);
}

void SdlAudioBackend::stopAll() {
    LockedMixer(*this)->stopAll();
}

void SdlAudioBackend::pollEnded(std::vector<int>& ended) {
    std::vector<std::unique_ptr<SampleSource>> retired;
    {
        LockedMixer mixer(*this);
        if (failure_[0] != '\0')
            throw std::runtime_error(std::string("the sound output failed: ") + failure_);
        mixer->takeEnded(ended, retired);
    }
    // `retired` frees the finished decoders here, outside the device lock.
}

std::size_t SdlAudioBackend::loadedBytes() const {
    std::size_t total = 0;
    for (const auto& file : files_)
        total += file->size();
    return total;
}

} // namespace audio
