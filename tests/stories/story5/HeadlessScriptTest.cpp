// The app binary, headless, plays story 5 from a script: every page is rewarded in turn and the
// chapter ends with its own sound.
#include "tests/pages/StoryScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Story5Headless, TheScriptPlaysEveryPageToItsRewardAndTheChapterToItsEnd) {
    const std::vector<std::string> expected = {"reward starWin.mp3",
                                               "page 2",
                                               "reward starWin.mp3",
                                               "page 3",
                                               "reward starWin.mp3",
                                               "page 4",
                                               "sound ronfler.mp3",
                                               "reward starWin.mp3",
                                               "page 5",
                                               "reward starWin.mp3",
                                               "page 6",
                                               "reward finChapitre.mp3"};
    EXPECT_EQ(pagetest::playStoryScript(5, PB_TEST_DIR "/scripts/story5.txt", 300, {"ronfler.mp3"}),
              expected);
}

} // namespace
