// The memory level pages: a level won from the first click to the star sound, the reset and
// level buttons, and what pages and boards left behind still do.
#include "BonusHarness.h"

#include "audio/soundZorviV05.h"
#include "bonus/ColorMatch.h"
#include "bonus/LevelPages.h"

#include <gtest/gtest.h>

namespace bonus::test {
namespace {

// Plays the memory level pages through BonusHarness: tiles are clicked or buttons tapped, virtual
// time is advanced, then scores, clip frames and counted sound starts are read. A score is a
// static of the board's class, not of a page, so a page already left can still react to points won
// on a later board of that class. playPairs(n) plays until n pairs remain, so playPairs(0)
// completes the board and the next frame starts the reward delay. Tests that count sounds clear
// the audio log just before the action they measure.
const std::string textsPlaying = "FR=1 EN=1 DE=1 ES=1 IT=1 JA=1 KO=1 ZH=1";
const std::string textsWon = "FR=2 EN=2 DE=2 ES=2 IT=2 JA=2 KO=2 ZH=2";

// Both star clips must have moved past frame 1; one moving alone does not count as the burst.
bool burstPlayed(const LevelPage& page) {
    return page.child("starWin").currentFrame() > 1 && page.child("starWin2").currentFrame() > 1;
}

TEST(LevelPage, EveryLevelIsWonOneMatchPauseAndOneDelayAfterTheLastPair) {
    BonusHarness h(3);
    for (const LevelPageRow& row : levelPageRows) {
        SCOPED_TRACE(row.pageClass);
        h.screen().gotoAndStop(row.frame);
        LevelPage& page = h.page();
        ASSERT_EQ(std::string(page.symbolName()), row.pageClass);
        EXPECT_EQ(row.board->score, 0) << "set-up left the score";
        // One pair stays on the board so that the test can time its two clicks itself. On a board
        // with a target of 3 this plays two pairs and leaves the score at 2.
        h.playPairs(1);
        ASSERT_EQ(row.board->score, row.target - 1);
        auto [a, b] = h.matchingPair();
        h.click(*a);
        // Cleared between the two clicks, so that the counts below hold only what the completed
        // pair causes.
        h.audio().clear();
        h.click(*b); // the last pair's second tile
        // Both deadlines below are measured from this moment, in microseconds, hence the factor of
        // 1000.
        const auto clickUs = h.runtime().nowUs();
        h.advanceMs(1000);
        EXPECT_EQ(row.board->score, row.target);
        EXPECT_EQ(h.textFrames(), textsPlaying) << "won before the success delay";
        // Detection comes at the next displayed frame, the reward 500 ms after it.
        h.runtime().advanceTo(clickUs + 1499 * 1000);
        EXPECT_EQ(h.audio().starts("MAIN/starWin.mp3"), 0) << "reward before its delay";
        // 1500 ms is the match pause of 1000 plus the delay of 500. The extra 34 ms leave room for
        // the wait until the frame whose check sees the score.
        h.runtime().advanceTo(clickUs + (1500 + 34) * 1000);
        EXPECT_EQ(h.audio().starts("MAIN/starWin.mp3"), 1);
        EXPECT_EQ(h.textFrames(), textsWon);
        EXPECT_TRUE(burstPlayed(page)) << "no star burst";
        // The score stays at its target while the frames go on, so three more seconds would show a
        // check that starts the delay again.
        h.advanceMs(3000);
        EXPECT_EQ(h.audio().starts("MAIN/starWin.mp3"), 1) << "the reward came twice";
        EXPECT_TRUE(h.tiles().empty());
    }
}

// Handlers are told apart by removing them: if taking off the named one leaves no reward, no other
// handler was doing its work.
TEST(LevelPage, EachPageWinsThroughTheCheckDelayFieldAndDelayEndOfItsName) {
    using Check = void (LevelPage::*)(rt::Event&);
    using Field = std::shared_ptr<rt::Timer> LevelPage::*;
    const Check check01 = &LevelPage::OnEnterFrameFinishPage01;
    const Check check02 = &LevelPage::OnEnterFrameFinishPage02;
    const Check check03 = &LevelPage::OnEnterFrameFinishPage03;
    struct Case {
        int frame;
        Check check;
        Field field;
        // Delay ends have the same signature as the frame checks, so one member pointer type
        // serves both.
        Check delayEnd;
    };
    // Check and field vary separately: frames 1 and 2 share check01 but keep their delays in
    // different fields, while frames 5 and 6 use check03 with the field of frame 1.
    const Case cases[] = {
        {1, check01, &LevelPage::timerStarWin01, &LevelPage::timerStarWin01Complete},
        {2, check01, &LevelPage::timerStarWin011, &LevelPage::timerStarWin011Complete},
        {3, check02, &LevelPage::timerStarWin02, &LevelPage::timerStarWin02Complete},
        {4, check02, &LevelPage::timerStarWin022, &LevelPage::timerStarWin022Complete},
        {5, check03, &LevelPage::timerStarWin01, &LevelPage::timerStarWin01Complete},
        {6, check03, &LevelPage::timerStarWin01, &LevelPage::timerStarWin01Complete},
        {7, check01, &LevelPage::timerStarWin01, &LevelPage::timerStarWin01Complete},
        {10, check01, &LevelPage::timerStarWin01, &LevelPage::timerStarWin01Complete},
        {12, check01, &LevelPage::timerStarWin01, &LevelPage::timerStarWin01Complete},
    };
    const Field fields[] = {&LevelPage::timerStarWin01, &LevelPage::timerStarWin011,
                            &LevelPage::timerStarWin02, &LevelPage::timerStarWin022};
    for (const Case& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frame));
        BonusHarness h;
        h.screen().gotoAndStop(c.frame);
        LevelPage& page = h.page();
        // The comparison works both ways: the expected field must hold a timer and the other three
        // must be null. On frame 2 only timerStarWin011 may be set.
        for (Field f : fields)
            EXPECT_EQ(page.*f != nullptr, f == c.field) << "the delay is in the wrong field";
        h.playPairs(0);
        // The last pair has been counted by now, so a single frame is enough for the page's check
        // to start the delay.
        h.nextFrame();
        rt::Timer& delay = *(page.*c.field);
        ASSERT_TRUE(delay.running()) << "the level's own check did not see the win";
        // Taking the named handler off must leave the delay with no end handler at all.
        delay.unsubscribe(rt::EventType::TimerComplete, &page, c.delayEnd);
        EXPECT_FALSE(delay.hasSubscribers(rt::EventType::TimerComplete))
            << "the delay's end is not the handler named after its field";
        // Longer than the 500 ms delay, so the timer has run out and the silence comes from the
        // missing handler.
        h.advanceMs(600);
        EXPECT_EQ(h.audio().starts("MAIN/starWin.mp3"), 0);
    }
    // The check itself: the level's named handler is the one watching the score.
    for (const Case& c : cases) {
        SCOPED_TRACE("check of frame " + std::to_string(c.frame));
        BonusHarness h;
        h.screen().gotoAndStop(c.frame);
        LevelPage& page = h.page();
        // Taken off before any pair is played, so a win could be noticed only by some other check.
        page.unsubscribe(rt::EventType::EnterFrame, &page, c.check);
        h.playPairs(0);
        h.advanceMs(600);
        EXPECT_EQ(h.audio().starts("MAIN/starWin.mp3"), 0)
            << "the page won through a check of another name";
    }
}

TEST(LevelPage, FirstFrameOfANewPageDoesNotActOnTheScoreItJustCleared) {
    BonusHarness h;
    // The score outlives pages, so this leftover is already there when go02 builds its page.
    // Set-up must clear it before the first frame check, or the page would win unplayed.
    color_match02::statics.score = 5;
    h.tapButton("go02");
    h.advanceMs(2000);
    EXPECT_EQ(color_match02::statics.score, 0);
    EXPECT_EQ(h.audio().starts("MAIN/starWin.mp3"), 0);
}

TEST(LevelPage, ScoreAboveTheTargetAlsoWins) {
    BonusHarness h;
    // This board has three pairs, so 4 steps over the target without ever equalling it. A check
    // for equality would miss the win.
    color_match01::statics.score = 4;
    h.advanceMs(600);
    EXPECT_EQ(h.audio().starts("MAIN/starWin.mp3"), 1);
}

struct ButtonCase {
    int frame;
    std::string button;
    int expectedFrame;
};

// Expected frames come from the page table itself: a reset uses its row's resetFrame, and a level
// number n gives button "go0n" and the first frame of that level. The fixed "go0" prefix fits
// one-digit levels only.
std::vector<ButtonCase> everyButton() {
    std::vector<ButtonCase> cases;
    for (const LevelPageRow& row : levelPageRows) {
        cases.push_back({row.frame, row.resetButton, row.resetFrame});
        for (int level : row.levelButtons)
            cases.push_back({row.frame, "go0" + std::to_string(level), firstFrameOfLevel(level)});
    }
    return cases;
}

TEST(LevelPage, EveryButtonShowsAFreshPageWithTheTabSound) {
    for (const ButtonCase& c : everyButton()) {
        SCOPED_TRACE(levelPageRow(c.frame).pageClass + std::string(" ") + c.button);
        BonusHarness h;
        h.screen().gotoAndStop(c.frame);
        h.playPairs(1); // something played, so a fresh page shows
        auto* before = &h.page();
        // Cleared after the pairs are played, so that the one tab sound counted below is the
        // button's.
        h.audio().clear();
        h.tapButton(c.button);
        EXPECT_EQ(h.screen().currentFrame(), c.expectedFrame);
        EXPECT_NE(&h.page(), before);
        EXPECT_EQ(h.page().row().frame, c.expectedFrame);
        EXPECT_EQ(h.audio().starts("MAIN/onglets.mp3"), 1);
        EXPECT_EQ(h.page().row().board->score, 0);
        // The target counts pairs, so a fresh board holds twice as many tiles; a page kept from
        // before would have only two left.
        EXPECT_EQ(static_cast<int>(h.tiles().size()), 2 * h.page().row().target);
        h.advanceMs(100);
        EXPECT_EQ(h.screen().currentFrame(), c.expectedFrame) << "the screen did not hold";
    }
}

TEST(LevelPage, ResetTwiceReturnsToTheFirstPageWithAnotherDeal) {
    BonusHarness h(5);
    std::vector<int> first;
    // The col values in tile order identify a deal, so two deals can be compared as plain vectors.
    for (auto* t : h.tiles())
        first.push_back(t->col);
    auto* firstPage = &h.page();
    std::vector<int> again;
    // A fair shuffle of three pairs has 90 arrangements, so one new deal may equal the first by
    // chance. Up to six tries make a false failure very unlikely, and the loop ends at the first
    // deal that differs.
    for (int k = 0; k < 6 && (again.empty() || again == first); ++k) {
        // One reset leads to another page of the level and the second leads back to frame 1, so
        // the taps go in twos.
        h.tapButton("resetPage01");
        h.tapButton("resetPage01");
        again.clear();
        for (auto* t : h.tiles())
            again.push_back(t->col);
    }
    EXPECT_EQ(h.screen().currentFrame(), 1);
    EXPECT_NE(&h.page(), firstPage);
    EXPECT_NE(again, first) << "resets never dealt anew";
}

TEST(LevelPage, InputKindOfEachButton) {
    // On the first page go03 and go05 answer a click, so a pointer alone works and a touch's
    // tap works through the click it also gives; every other button answers a finished touch.
    struct Case {
        int frame;
        std::string button;
        bool pointer; // pointer press alone, else a finger tap
        bool acts;
    };
    // The same button name can differ by page: go03 answers a pointer on frame 1 but not on frames
    // 2 and 3. Its finger case on frame 1 also guards against acting twice, once for the touch and
    // once for the click that follows.
    const Case cases[] = {
        {1, "go03", true, true},  {1, "go05", true, true},         {1, "go03", false, true},
        {1, "go02", true, false}, {1, "go04", true, false},        {1, "resetPage01", true, false},
        {1, "go02", false, true}, {3, "go03", true, false},        {3, "go05", true, false},
        {2, "go03", true, false}, {9, "resetPage01", true, false}, {12, "go05", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frame) + " " + c.button +
                     (c.pointer ? " by pointer" : " by finger"));
        BonusHarness h;
        h.screen().gotoAndStop(c.frame);
        h.audio().clear();
        if (c.pointer)
            h.clickButton(c.button);
        else
            h.tapButton(c.button);
        // Acting is read as a change of frame, so a case that acts needs a button leading to a
        // different frame than its own.
        EXPECT_EQ(h.screen().currentFrame() != c.frame, c.acts);
        EXPECT_EQ(h.audio().starts("MAIN/onglets.mp3"), c.acts ? 1 : 0)
            << "one press must act exactly once";
    }
}

TEST(LevelPage, ResetOrLevelButtonDuringTheDelayLeavesTheRewardToNoOne) {
    for (std::string button : {"resetPage01", "go02"}) {
        SCOPED_TRACE(button);
        BonusHarness h;
        h.playPairs(0);
        h.nextFrame(); // detection: the 500 ms delay runs
        // Shared ownership keeps the page alive after the button replaces it, so its stars can
        // still be examined at the end.
        auto left = h.page().sharedAs<LevelPage>();
        // The button comes 200 ms into the 500 ms delay, and the later 1000 ms run well past the
        // moment when the reward would have come.
        h.advanceMs(200);
        h.tapButton(button);
        EXPECT_EQ(h.textFrames(), textsPlaying);
        h.advanceMs(1000);
        EXPECT_EQ(h.audio().starts("MAIN/starWin.mp3"), 0) << "a left page played its reward";
        EXPECT_EQ(h.textFrames(), textsPlaying) << "a left page moved the texts";
        EXPECT_FALSE(burstPlayed(*left));
    }
}

TEST(LevelPage, HomeIconDuringTheDelayRewardsOverTheMenu) {
    BonusHarness h;
    h.playPairs(0);
    h.nextFrame();
    // The screen and page are held because the home icon takes them off the stage. The page stays
    // inside its screen, unlike one replaced by a button, and so its delay end still rewards.
    auto screen = h.screen().sharedAs<bonusClip_882>();
    auto page = h.page().sharedAs<LevelPage>();
    h.tapHome();
    ASSERT_EQ(h.runtime().root().currentLabel(), "mainMenu");
    h.advanceMs(600);
    EXPECT_EQ(h.audio().starts("MAIN/starWin.mp3"), 1) << "no success sound over the menu";
    EXPECT_EQ(screen->child("texteEN").currentFrame(), 2);
    EXPECT_TRUE(burstPlayed(*page));
}

TEST(LevelPage, LeftPageOfTheSameClassActsWhenALaterBoardWins) {
    // Replaced on the screen: the left page's check acts but its delay end does nothing.
    {
        BonusHarness h;
        h.playPairs(2);
        h.tapButton("go02");
        h.tapButton("go01"); // a new page of class color_match01
        // Completing this board raises the static score that the left page also watches. Both
        // checks see the win, but only the page still on the screen plays the sound.
        h.playPairs(0);
        h.advanceMs(1000);
        EXPECT_EQ(h.audio().starts("MAIN/starWin.mp3"), 1);
    }
    // Left with the whole screen by the home icon: both pages reward.
    {
        BonusHarness h;
        h.playPairs(2);
        h.tapHome();
        h.enterBonus();
        ASSERT_EQ(h.screen().currentFrame(), 1);
        h.playPairs(0);
        h.advanceMs(1000);
        // The old page never left its old screen, so its delay end acts as well and the sound
        // starts once for each page.
        EXPECT_EQ(h.audio().starts("MAIN/starWin.mp3"), 2)
            << "the page left by the home icon did not reward with the live one";
    }
}

TEST(LevelPage, BoardLeftDuringItsPauseNoLongerCountsForANewerPage) {
    // Two resets within a second, or go02 then go01, bring a new color_match01 page while the
    // old board's matching pair is in its pause: the pair still leaves the old board, with its
    // sound, but the new page's score stays 0.
    for (auto route :
         {std::pair<const char*, const char*>{"resetPage01", "resetPage01"}, {"go02", "go01"}}) {
        SCOPED_TRACE(std::string(route.first) + " then " + route.second);
        BonusHarness h;
        h.playPairs(1);
        auto oldBoard = h.board().sharedAs<MemoryBoard>();
        auto [a, b] = h.matchingPair();
        h.click(*a);
        h.click(*b);
        // Both taps must fall within the one-second pause, while the old board's pair is still
        // waiting to be removed.
        h.tapButton(route.first);
        h.tapButton(route.second);
        ASSERT_EQ(h.screen().currentFrame(), 1);
        ASSERT_NE(&h.board(), oldBoard.get());
        h.audio().clear();
        h.advanceMs(1000);
        EXPECT_EQ(h.audio().starts("BONUS05/effacer.mp3"), 1);
        EXPECT_EQ(oldBoard->numChildren(), 0) << "the old board kept its last pair";
        EXPECT_EQ(color_match01::statics.score, 0) << "the new page got the old board's pair";
        // Two of three pairs are played here. Had the old board's pair been counted too, the score
        // would reach 3 and the reward would sound with a pair still hidden.
        h.playPairs(1);
        h.advanceMs(1000);
        EXPECT_EQ(h.audio().starts("MAIN/starWin.mp3"), 0) << "rewarded with a pair face down";
    }
}

// Plays the board down to its last pair and turns that pair: its match pause runs. Returns the
// board, held so that it can be watched once it is left.
std::shared_ptr<MemoryBoard> turnLastPair(BonusHarness& h) {
    h.playPairs(1);
    auto board = h.board().sharedAs<MemoryBoard>();
    auto [a, b] = h.matchingPair();
    h.click(*a);
    h.click(*b);
    return board;
}

TEST(LevelPage, HomeIconDuringTheLastPairsPauseStillRewardsOverTheMenu) {
    // The page still stands on its (hidden) screen and nothing has cleared the score since its
    // board was dealt: the last pair leaves the board with its sound and completes the level,
    // whose success sound is heard over the menu.
    BonusHarness h;
    auto oldBoard = turnLastPair(h);
    h.tapHome();
    ASSERT_EQ(h.runtime().root().currentLabel(), "mainMenu");
    h.audio().clear();
    h.advanceMs(2000);
    EXPECT_EQ(oldBoard->numChildren(), 0) << "the left board kept its last pair";
    EXPECT_EQ(color_match01::statics.score, 3) << "the left board's last pair did not count";
    const std::vector<std::string> heard = {"effacer.mp3", "starWin.mp3"};
    EXPECT_EQ(h.audio().startedFiles(), heard) << "no success sound over the menu";
}

TEST(LevelPage, ALeftBoardsLastPairCountsUnlessItsClassWasClearedSince) {
    // The last pair's pause runs while the reader leaves the board. Whatever the route, the pair
    // leaves the board with its sound; it counts for its class only while no page of that class
    // has set the score to 0 since the board was dealt.
    struct Case {
        std::vector<const char*> route; // buttons tapped during the pause; "home" is the icon
        int score;                      // color_match01's score once the pause has ended
    };
    const Case cases[] = {
        {{"home"}, 3},                       // the page stays on its screen, left with it
        {{"go03"}, 3},                       // another class's page: nothing clears level 1
        {{"resetPage01"}, 0},                // the reset itself clears the score
        {{"resetPage01", "resetPage01"}, 0}, // a newer page of the class, with a new deal
        {{"go02", "go01"}, 0},
    };
    for (const Case& c : cases) {
        std::string what;
        for (const char* step : c.route)
            what += std::string(step) + " ";
        SCOPED_TRACE(what);
        BonusHarness h;
        auto oldBoard = turnLastPair(h);
        for (std::string step : c.route) {
            if (step == "home")
                h.tapHome();
            else
                h.tapButton(step);
        }
        h.audio().clear();
        h.advanceMs(1000);
        EXPECT_EQ(h.audio().starts("BONUS05/effacer.mp3"), 1);
        EXPECT_EQ(oldBoard->numChildren(), 0) << "the left board kept its last pair";
        EXPECT_EQ(color_match01::statics.score, c.score);
    }
}

TEST(LevelPage, MismatchLeftDuringItsPauseStillTurnsBackWithItsSound) {
    BonusHarness h;
    // Held so that the board and its layout can still be read after go03 has replaced the page.
    auto oldBoard = h.board().sharedAs<MemoryBoard>();
    auto [a, b] = h.mismatchedPair();
    h.click(*a);
    h.click(*b);
    h.tapButton("go03");
    h.audio().clear();
    h.advanceMs(1000);
    EXPECT_EQ(h.audio().starts("BONUS05/erreur.mp3"), 1);
    // The back is a frame number that belongs to the board's layout, so it is taken from the left
    // board and not from the one now on screen.
    EXPECT_EQ(a->currentFrame(), oldBoard->layout().backFrame);
    EXPECT_EQ(b->currentFrame(), oldBoard->layout().backFrame);
}

} // namespace
} // namespace bonus::test
