// The app binary, headless, plays story 3 from a script: every page is rewarded in turn, the
// door, the fire and the pig make their sounds in their place, and the chapter ends with its own.
#include "tests/pages/StoryScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Story3Headless, TheScriptPlaysEveryPageToItsRewardAndTheChapterToItsEnd) {
    const std::vector<std::string> expected = {"sound porteOuvre.mp3",
                                               "reward starWin.mp3",
                                               "page 2",
                                               "sound feu.mp3",
                                               "reward starWin.mp3",
                                               "page 3",
                                               "sound pousser.mp3",
                                               "sound fondre.mp3",
                                               "reward starWin.mp3",
                                               "page 4",
                                               "reward starWin.mp3",
                                               "page 5",
                                               "reward starWin.mp3",
                                               "page 6",
                                               "reward finChapitre.mp3"};
    EXPECT_EQ(pagetest::playStoryScript(3, PB_TEST_DIR "/scripts/story3.txt", 300,
                                        {"porteOuvre.mp3", "feu.mp3", "pousser.mp3", "fondre.mp3"}),
              expected);
}

} // namespace
