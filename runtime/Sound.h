// Sounds loaded by relative path, and the channels of their playbacks.
#pragma once

#include "Events.h"

#include <memory>
#include <string>

namespace rt {

class SoundChannel;

// A sound file, requested once when loaded. An unreadable file still gives a Sound: its
// playbacks are silent and end at once, as a later event.
class Sound : public Object {
public:
    static std::shared_ptr<Sound> load(const std::string& path);

    const std::string& path() const { return path_; }
    // Starts a playback `startMs` into the sound, looping `loops` more times (0 plays once).
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0);

private:
    friend class Runtime;
    friend class SoundSystem;
    Sound() = default;
    std::string path_;
    int handle_ = -1; // the audio backend's handle, -1 when unreadable
};

// One playback. Sends SoundComplete at its natural end, never inside the call that started it.
// A stopped playback (by stop() or by stop every sound) never sends it.
class SoundChannel : public EventSource {
public:
    int id() const { return id_; } // runtime-wide playback number, shown in the trace
    const std::string& path() const { return path_; }
    bool playing() const { return playing_; }
    void stop(); // does nothing once ended or stopped
    double volume() const { return volume_; }
    void setVolume(double v);

private:
    friend class Runtime;
    friend class SoundSystem;
    SoundChannel() = default;
    int id_ = 0;
    int backendPlayback_ = -1;
    std::string path_;
    bool playing_ = false;
    double volume_ = 1;
};

// Stops every playback at once (catalogue or not); none of them sends an end.
void stopAllSounds();

} // namespace rt
