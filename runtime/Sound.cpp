// Sounds and their playbacks: ids, trace lines, ends on the clock or from the backend, stops.
#include "EchoText.h"
#include "RuntimeState.h"

#include <algorithm>
#include <limits>
#include <string>

namespace rt {

// The one place that creates and ends channels (a friend of Sound and SoundChannel).
class SoundSystem {
public:
    static std::shared_ptr<SoundChannel> play(Sound& sound, double startMs, int loops) {
        Runtime& runtime = Runtime::current();
        auto& state = *runtime.state();
        auto channel = std::shared_ptr<SoundChannel>(new SoundChannel);
        // Taken before the backend is asked, so a silent playback uses up a number too.
        channel->id_ = ++state.lastChannelId;
        channel->path_ = sound.path_;
        channel->playing_ = true;
        runtime.trace("sound start " + std::to_string(channel->id_) + " " + sound.path_);
        std::optional<std::int64_t> endsAfterUs = 0; // nothing played: ends as a later event
        if (sound.handle_ >= 0) {
            PlayResult r = runtime.audio().play(sound.handle_, startMs, loops, channel->volume_);
            if (r.playback >= 0) {
                channel->backendPlayback_ = r.playback;
                // A time here lets the clock end the channel, a negative one counting as 0. An
                // empty value schedules nothing, which leaves the end to pollAudio.
                endsAfterUs = r.endsAfterUs;
            }
        }
        // An end beyond the clock's range never comes.
        if (endsAfterUs &&
            *endsAfterUs <= std::numeric_limits<std::int64_t>::max() - runtime.nowUs())
            state.schedule(runtime.nowUs() + std::max<std::int64_t>(0, *endsAfterUs),
                           DueEvent::Kind::SoundEnd, channel, 0);
        // This list keeps a playing channel alive when the caller drops the returned pointer, and
        // it is where byPlayback looks.
        state.playing.push_back(channel);
        return channel;
    }

    static void finish(Runtime& runtime, SoundChannel& channel) {
        // forget() may drop the last other reference, and the channel is still needed for the
        // trace and the dispatch.
        auto hold = channel.shared_from_this();
        // Cleared and forgotten before the event goes out, so a listener sees playing() as false
        // and a stop() from it does nothing.
        channel.playing_ = false;
        forget(runtime, channel);
        runtime.trace("sound end " + std::to_string(channel.id_));
        Event e;
        e.type = EventType::SoundComplete;
        channel.dispatch(e);
    }

    static void stop(SoundChannel& channel) {
        if (!channel.playing_ || !Runtime::exists())
            return;
        Runtime& runtime = Runtime::current();
        auto hold = channel.shared_from_this();
        channel.playing_ = false;
        if (channel.backendPlayback_ >= 0)
            runtime.audio().stop(channel.backendPlayback_);
        runtime.trace("sound stop " + std::to_string(channel.id_));
        // Once off the list, a later end report for this playback finds no channel in byPlayback,
        // so no SoundComplete follows from it.
        forget(runtime, channel);
    }

    static void stopAll() {
        Runtime& runtime = Runtime::current();
        runtime.trace("sound stopall");
        runtime.audio().stopAll();
        // The list is emptied before the flags are cleared. The channels get no "sound stop" lines
        // of their own, just the one line above.
        auto stopped = std::move(runtime.state()->playing);
        runtime.state()->playing.clear();
        for (auto& c : stopped)
            c->playing_ = false;
    }

    // The value is kept even for a silent or ended channel; the backend hears of it only during a
    // playback it really started.
    static void setVolume(SoundChannel& channel, double v) {
        channel.volume_ = v;
        if (channel.playing_ && channel.backendPlayback_ >= 0 && Runtime::exists())
            Runtime::current().audio().setVolume(channel.backendPlayback_, v);
    }

    // Gives null for a playback already stopped or finished, which pollAudio skips.
    static std::shared_ptr<SoundChannel> byPlayback(Runtime& runtime, int playback) {
        for (auto& c : runtime.state()->playing)
            if (c->backendPlayback_ == playback)
                return c;
        return nullptr;
    }

    static std::shared_ptr<Sound> load(const std::string& path) {
        Runtime& runtime = Runtime::current();
        auto sound = std::shared_ptr<Sound>(new Sound);
        sound->path_ = path;
        // A negative handle is kept in the Sound, and play() then skips the backend.
        sound->handle_ = runtime.audio().load(runtime.resolveAsset(path).string());
        if (sound->handle_ < 0)
            runtime.debug("sound file cannot be read: " +
                          echo(runtime.resolveAsset(path).string(), echoPathLimit));
        return sound;
    }

private:
    static void forget(Runtime& runtime, SoundChannel& channel) {
        std::erase_if(runtime.state()->playing, [&](const auto& c) { return c.get() == &channel; });
    }
};

std::shared_ptr<Sound> Sound::load(const std::string& path) {
    return SoundSystem::load(path);
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops) {
    return SoundSystem::play(*this, startMs, loops);
}

void SoundChannel::stop() {
    SoundSystem::stop(*this);
}

void SoundChannel::setVolume(double v) {
    SoundSystem::setVolume(*this, v);
}

void stopAllSounds() {
    SoundSystem::stopAll();
}

// Shares finish() with pollAudio, so both ways of ending give the same trace line and event.
void Runtime::Impl::endChannel(Runtime& runtime, SoundChannel& channel) {
    SoundSystem::finish(runtime, channel);
}

void Runtime::pollAudio() {
    std::vector<int> ended;
    options_.audio->pollEnded(ended);
    {
        CallGuard guard(*impl_);
        // Each number is looked up only when its turn comes, because a listener may stop other
        // channels. With ended = {4, 7}, if the listener for 4 calls stopAllSounds(), 7 is no
        // longer found and sends nothing.
        for (int playback : ended)
            if (auto channel = SoundSystem::byPlayback(*this, playback))
                SoundSystem::finish(*this, *channel);
    }
}

} // namespace rt
