// The app binary run headless on a story script, its trace read back as the story's landmarks:
// the page shown, each success sound and each start of the story's own landmark sounds.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace pagetest {

// "page N" when story `story`'s clip shows page N, "reward SOUND" at each start of starWin.mp3
// or finChapitre.mp3, "sound NAME" at each start of one of `landmarks` ("feu.mp3").
inline std::vector<std::string> storyLandmarks(std::istream& trace, int story,
                                               std::initializer_list<std::string_view> landmarks) {
    char storyClip[40];
    std::snprintf(storyClip, sizeof storyClip, "rootClip.histoire%03dClip", story);
    std::vector<std::string> out;
    std::string line;
    while (std::getline(trace, line)) {
        std::istringstream words(line);
        std::string time, kind, what, id, path;
        words >> time >> kind >> what;
        if (kind == "frame" && what == storyClip) {
            words >> id;
            out.push_back("page " + id);
        } else if (kind == "sound" && what == "start") {
            words >> id >> path;
            const std::string file = path.substr(path.rfind('/') + 1);
            if (file == "starWin.mp3" || file == "finChapitre.mp3")
                out.push_back("reward " + file);
            for (auto landmark : landmarks)
                if (file == landmark)
                    out.push_back("sound " + file);
        }
    }
    return out;
}

// Runs the app binary headless on `script`, every sound lasting `soundMs`, and returns the
// landmarks of story `story` in its trace. A binary that is missing or fails is a test failure:
// the build always makes it.
inline std::vector<std::string> playStoryScript(int story, const std::filesystem::path& script,
                                                int soundMs,
                                                std::initializer_list<std::string_view> landmarks) {
    const std::filesystem::path binary = PB_BINARY_PATH;
    if (!std::filesystem::exists(binary)) {
        ADD_FAILURE() << "the picturebook binary " << binary << " is not built";
        return {};
    }
    // One file per process, so that test programs run side by side never share one.
    const auto out = std::filesystem::temp_directory_path() /
                     ("pb-story" + std::to_string(story) + "-script-" +
                      std::to_string(static_cast<long>(getpid())) + ".txt");
    const std::string command = "\"" + binary.string() + "\" --headless --sound-ms " +
                                std::to_string(soundMs) + " --script \"" + script.string() +
                                "\" > \"" + out.string() + "\"";
    const int status = std::system(command.c_str());
    if (status != 0) {
        ADD_FAILURE() << "the headless run failed (status " << status << "): " << command;
        std::filesystem::remove(out);
        return {};
    }
    std::ifstream trace(out);
    auto landmarksSeen = storyLandmarks(trace, story, landmarks);
    trace.close();
    std::filesystem::remove(out);
    return landmarksSeen;
}

} // namespace pagetest
