// The app binary, headless, plays story 5 from a script: every page is rewarded in turn and the
// chapter ends with its own sound.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// "page N" when the story clip shows page N, "reward SOUND" at each success sound, "snore" when
// the bedtime page puts everyone to sleep.
std::vector<std::string> storyLines(std::istream& in) {
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string time, kind, what, id, path;
        words >> time >> kind >> what;
        if (kind == "frame" && what == "rootClip.histoire005Clip") {
            words >> id;
            out.push_back("page " + id);
        } else if (kind == "sound" && what == "start") {
            words >> id >> path;
            if (path.ends_with("/starWin.mp3") || path.ends_with("/finChapitre.mp3"))
                out.push_back("reward " + path.substr(path.rfind('/') + 1));
            else if (path.ends_with("/ronfler.mp3"))
                out.push_back("snore");
        }
    }
    return out;
}

TEST(Story5Headless, TheScriptPlaysEveryPageToItsRewardAndTheChapterToItsEnd) {
    const std::string binary = PB_BINARY_PATH;
    if (!std::filesystem::exists(binary))
        GTEST_SKIP() << "the picturebook binary is not built";
    const auto out = std::filesystem::temp_directory_path() / "pb-story5-script.txt";
    const std::string command = "\"" + binary + "\" --headless --sound-ms 300 --script \"" +
                                PB_TEST_DIR "/scripts/story5.txt\" > \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream trace(out);
    const std::vector<std::string> expected = {"reward starWin.mp3",
                                               "page 2",
                                               "reward starWin.mp3",
                                               "page 3",
                                               "reward starWin.mp3",
                                               "page 4",
                                               "snore",
                                               "reward starWin.mp3",
                                               "page 5",
                                               "reward starWin.mp3",
                                               "page 6",
                                               "reward finChapitre.mp3"};
    EXPECT_EQ(storyLines(trace), expected);
}

} // namespace
