// A sound device for in-process app runs on the virtual clock: every sound lasts a known time
// (one length for all, or its own by sound name), and named sounds can be made unreadable.
#pragma once

#include "runtime/AudioBackend.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// The sound name of a path ("AS/soundAS/MAIN/onglets.mp3" -> "onglets").
inline std::string soundName(std::string_view path) {
    auto slash = path.rfind('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (file.ends_with(".mp3"))
        file.remove_suffix(4);
    return std::string(file);
}

class FakeAudio : public rt::AudioBackend {
public:
    std::int64_t soundMs = 1000;                   // length of every sound...
    std::map<std::string, std::int64_t> lengthsMs; // ...but these, by sound name
    std::set<std::string> unreadable;              // sounds whose file cannot be read

    int load(const std::string& resolvedPath) override {
        if (unreadable.count(soundName(resolvedPath)))
            return -1;
        paths_.push_back(resolvedPath);
        return static_cast<int>(paths_.size()) - 1;
    }
    rt::PlayResult play(int handle, double, int, double) override {
        const std::string name = handle >= 0 && handle < static_cast<int>(paths_.size())
                                     ? soundName(paths_[handle])
                                     : "";
        auto found = lengthsMs.find(name);
        return {++lastPlayback_, (found == lengthsMs.end() ? soundMs : found->second) * 1000};
    }
    void setVolume(int, double) override {}
    void stop(int) override {}
    void stopAll() override {}

private:
    std::vector<std::string> paths_;
    int lastPlayback_ = 0;
};

} // namespace testsupport
