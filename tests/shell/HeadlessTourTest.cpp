// The app binary, headless, driven by a script through the whole shell: logo, menu, every page
// of every story, the bonus, the quit dialog's no and yes; its trace must tell it in order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The trace lines that tell the tour: root and story frames, sound starts and stops, checks and
// the exit; times, channel numbers and sound ends left out.
std::vector<std::string> tourLines(std::istream& in) {
    std::vector<std::string> out;
    std::string line;
    while (std::getline(in, line)) {
        // A line such as "10 sound start 1 AS/long.mp3" gives its first three words here; what is
        // left stays in the stream for the branch that needs it.
        std::istringstream words(line);
        std::string time, kind, what;
        words >> time >> kind >> what;
        if (kind == "frame" && (what == "rootClip" || what.starts_with("rootClip.histoire"))) {
            // Cuts just the time, so "10 frame rootClip 11 mainMenu" keeps its frame number and
            // label.
            out.push_back(line.substr(line.find(' ') + 1));
        } else if (kind == "sound" && what == "start") {
            std::string id, path;
            words >> id >> path;
            // The channel number is read to get past it, and the folders are dropped. A path
            // without a slash stays whole, since npos + 1 is 0.
            out.push_back("sound start " + path.substr(path.rfind('/') + 1));
        } else if (kind == "sound" && (what == "stop" || what == "stopall")) {
            out.push_back("sound " + what);
        } else if (kind == "exit") {
            out.push_back(kind);
        } else if (kind == "clip") {
            std::string rest;
            std::getline(words, rest);
            // The rest starts with its own space, so the words join up correctly. The list after "
            // shown" is cut off; if there is none, the whole line is kept.
            out.push_back(kind + " " + what + rest.substr(0, rest.find(" shown")));
        }
    }
    return out;
}

std::vector<std::string> expectedTour() {
    std::vector<std::string> e = {"frame rootClip 11 mainMenu", "sound start jingle.mp3",
                                  "clip rootClip frame=11 label=mainMenu"};
    // Stories lie ten frames apart on the root, so story 1 is on frame 21 and story 5 on frame 61.
    // The story's first page gets no line of its own.
    auto arrive = [&](int story) {
        const std::string n = std::to_string(story);
        e.push_back("frame rootClip " + std::to_string(11 + 10 * story) + " histoire00" + n);
        e.push_back("sound start debutChapitre.mp3");
    };
    // The tab sound comes before the frame line because turning a page starts the sound first; the
    // same holds for the way back to the menu.
    auto page = [&](int story, int p) {
        e.push_back("sound start onglets.mp3");
        e.push_back("frame rootClip.histoire00" + std::to_string(story) + "Clip " +
                    std::to_string(p) + " -");
    };
    auto menu = [&] {
        e.push_back("sound start onglets.mp3");
        e.push_back("frame rootClip 11 mainMenu");
    };
    arrive(1);
    e.push_back("sound stop"); // the jingle
    // From page 6 the tour goes back to 5 and forward again, which covers both directions.
    for (int p : {2, 3, 4, 5, 6, 5, 6})
        page(1, p);
    menu();
    e.push_back("clip rootClip frame=11 label=mainMenu");
    // These stories have no "sound stop" after the arrival: the jingle was stopped in story 1 and
    // does not start again when the menu returns.
    for (int story = 2; story <= 4; ++story) {
        arrive(story);
        for (int p = 2; p <= 6; ++p)
            page(story, p);
        menu();
    }
    arrive(5);
    // The last story is walked all the way back to page 1 before leaving.
    for (int p : {2, 3, 4, 5, 6, 5, 4, 3, 2, 1})
        page(5, p);
    menu();
    // The quit sound starts twice, each time after everything else has been stopped, and just the
    // second round leads to the exit.
    e.insert(e.end(),
             {"frame rootClip 71 bonus", "sound start debutBonus.mp3",
              "clip rootClip frame=71 label=bonus", "sound start onglets.mp3",
              "frame rootClip 11 mainMenu", "sound stop", "clip rootClip frame=11 label=mainMenu",
              "sound stopall", "sound start quit.mp3", "sound stopall", "sound stopall",
              "sound start quit.mp3", "clip quit_root.quit frame=1 label=-", "exit"});
    return e;
}

TEST(HeadlessTour, TheScriptedTourTracesEveryScreenAndSoundInOrder) {
    // The environment variable wins over the path built in at compile time. An unset or empty one
    // falls back to it, and if no such file exists the test is skipped, not failed.
    const char* binary = std::getenv("PB_BINARY");
#ifdef PB_SHELL_BINARY
    if (!binary || !*binary)
        binary = PB_SHELL_BINARY;
#endif
    if (!binary || !std::filesystem::exists(binary))
        GTEST_SKIP() << "the picturebook binary is not built";
    const auto out = std::filesystem::temp_directory_path() / "pb-shell-tour.txt";
    // Paths are quoted because they may hold spaces, and the trace on standard output goes to a
    // temporary file that is read back below.
    const std::string command = std::string("\"") + binary +
                                "\" --headless --sound-ms 200 --script \"" +
                                PB_TEST_DIR "/scripts/tour.txt\" > \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream trace(out);
    const auto lines = tourLines(trace);
    const auto expected = expectedTour();
    // The common part is compared first, so a failure names the first line that differs before the
    // lengths are looked at.
    for (std::size_t k = 0; k < std::min(lines.size(), expected.size()); ++k)
        ASSERT_EQ(lines[k], expected[k]) << "trace line " << k + 1 << " of the tour";
    EXPECT_EQ(lines.size(), expected.size()) << "the tour's trace is longer or shorter";
}

} // namespace
