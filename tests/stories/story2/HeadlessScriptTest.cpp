// The app binary, headless, plays story 2 from a script: every page is rewarded in turn and the
// chapter ends with its own sound.
#include "tests/pages/StoryScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays story 2 from a script file and compares what the run reports, as one ordered list, with
// the expected lines. Order and count both matter, so a missing, repeated or swapped line fails
// the test. Pages 1 to 5 are each expected to give the star reward and then a page turn, page 6
// the chapter's end sound.
TEST(Story2Headless, TheScriptRollsShakesAndPlaysEveryPageToItsReward) {
    const std::vector<std::string> expected = {"reward starWin.mp3",
                                               "page 2",
                                               "sound rouler.mp3",
                                               "reward starWin.mp3",
                                               "page 3",
                                               "sound rouler.mp3",
                                               "reward starWin.mp3",
                                               "page 4",
                                               "reward starWin.mp3",
                                               "page 5",
                                               "reward starWin.mp3",
                                               "page 6",
                                               "sound secouer.mp3",
                                               "reward finChapitre.mp3"};
    // Just these two sounds are expected as plain sound lines: rouler on pages 2 and 3, secouer on
    // page 6.
    EXPECT_EQ(pagetest::playStoryScript(2, PB_TEST_DIR "/scripts/story2.txt", 300,
                                        {"rouler.mp3", "secouer.mp3"}),
              expected);
}

} // namespace
