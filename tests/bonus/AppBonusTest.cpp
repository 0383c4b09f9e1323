// The bonus inside the whole app: from the menu's Bonus button through every level and its twin
// to the star sound, and back to the main menu by the home icon.
#include "BonusHarness.h"

#include "bonus/LevelPages.h"

#include <gtest/gtest.h>

namespace bonus::test {
namespace {

TEST(BonusInTheApp, LevelOneWonFromTheFirstClickToTheStarSound) {
    BonusHarness h(BonusHarness::WholeApp{}, 9);
    h.click(h.runtime().root().child("mainMenuClip.Bonus"));
    h.nextFrame();
    ASSERT_EQ(h.runtime().root().currentFrame(), 71) << "the Bonus button did not open the bonus";
    h.audio().clear();

    // Turn the pairs of the dealt board, one face after the other.
    for (int face = 1; face <= 3; ++face) {
        std::vector<MemoryTile*> pair;
        for (auto* t : h.tiles())
            if (t->col == face)
                pair.push_back(t);
        ASSERT_EQ(pair.size(), 2u) << "face " << face;
        h.tap(*pair[0]);
        h.tap(*pair[1]);
        h.advanceMs(1000);
    }
    h.advanceMs(600);
    const std::vector<std::string> expected = {"retourner01.mp3", "retourner02.mp3", "effacer.mp3",
                                               "retourner01.mp3", "retourner02.mp3", "effacer.mp3",
                                               "retourner01.mp3", "retourner02.mp3", "effacer.mp3",
                                               "starWin.mp3"};
    EXPECT_EQ(h.audio().startedFiles(), expected);
    EXPECT_EQ(h.screen().child("texteEN").currentFrame(), 2);

    h.tapHome();
    h.nextFrame();
    EXPECT_EQ(h.runtime().root().currentLabel(), "mainMenu");
}

TEST(BonusInTheApp, EveryLevelAndItsTwinCanBeWonAndSwitched) {
    BonusHarness h(BonusHarness::WholeApp{}, 4);
    h.runtime().root().gotoAndStop(71);
    for (int level = 1; level <= 6; ++level) {
        if (level > 1)
            h.tapButton("go0" + std::to_string(level));
        for (int copy = 1; copy <= 2; ++copy) {
            const int frame = 2 * level - 2 + copy;
            SCOPED_TRACE("frame " + std::to_string(frame));
            ASSERT_EQ(h.screen().currentFrame(), frame);
            h.audio().clear();
            h.playPairs(0);
            h.advanceMs(600);
            EXPECT_EQ(h.audio().starts("MAIN/starWin.mp3"), 1) << "level not rewarded";
            EXPECT_EQ(h.screen().child("texteEN").currentFrame(), 2);
            h.tapButton(levelPageRow(frame).resetButton);
        }
    }
    h.tapHome();
    EXPECT_EQ(h.runtime().root().currentLabel(), "mainMenu");
}

} // namespace
} // namespace bonus::test
