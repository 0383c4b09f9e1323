// Story 5 from its first page to the end of the chapter in one run, and the left-behind page: a
// delay still running when the reader turns the page ends over the next one.
#include "Story5Harness.h"

#include "stories/story5/page01_691.h"

namespace {

using namespace story5test;

TEST(Story5PlayThrough, EveryPageIsRewardedInTurnAndTheChapterEnds) {
    Story5 app;
    // This mark is kept for the whole run, so the totals at the end cover all six pages.
    const auto before = app.mark();
    setOutShoes(app);
    // The waits follow the pages' delays: 1100 ms here and on pages 2 and 5, and 700 ms on pages
    // 3, 4 and 6, where the delay is shorter.
    app.wait(1100);
    EXPECT_TRUE(app.rewarded(1)) << "page 1 was not rewarded";
    app.toPage(2);
    rubThrough(app, allCheckpoints());
    app.wait(1100);
    EXPECT_TRUE(app.rewarded(2)) << "page 2 was not rewarded";
    app.toPage(3);
    findFriends(app);
    app.wait(700);
    EXPECT_TRUE(app.rewarded(3)) << "page 3 was not rewarded";
    app.toPage(4);
    putEveryoneToBed(app);
    app.wait(700);
    EXPECT_TRUE(app.rewarded(4)) << "page 4 was not rewarded";
    app.toPage(5);
    givePresents(app);
    app.wait(1100);
    EXPECT_TRUE(app.rewarded(5)) << "page 5 was not rewarded";
    app.toPage(6);
    // Checked before the presents are opened, so the single chapter sound counted at the end can
    // come only from page 6.
    EXPECT_EQ(app.startsOf("finChapitre", before), 0);
    openPresents(app);
    app.wait(700);
    EXPECT_TRUE(app.rewarded(6)) << "page 6 was not rewarded";
    // Pages 1 to 5 give one star sound each, and page 6 gives the chapter sound instead.
    EXPECT_EQ(app.startsOf("starWin", before), 5);
    EXPECT_EQ(app.startsOf("finChapitre", before), 1);
    app.next();
    EXPECT_EQ(app.root().currentLabel(), "mainMenu") << "next on page 6 did not end the story";
}

TEST(Story5PlayThrough, ADelayLeftRunningEndsOverTheNextPageAndABackVisitStartsAfresh) {
    Story5 app;
    setOutShoes(app);
    // One frame lets page 1 detect its finished task and start the delay; the page is then left
    // while that delay runs.
    app.frames(1);
    app.next();
    app.frames(1);
    // The mark is taken once page 2 is shown, so the star sound counted next was started after the
    // page turn.
    const auto before = app.mark();
    app.wait(1000);
    EXPECT_EQ(app.startsOf("starWin", before), 1) << "the left page's star sound was not heard";
    EXPECT_FALSE(app.rewarded(2)) << "the left page's reward fell on page 2";
    app.previous();
    app.frames(1);
    auto& page = app.pageAs<page01_691>(1);
    EXPECT_FALSE(page.soulierJauneRange || page.soulierMarronRange || page.soulierRougeRange);
    EXPECT_TRUE(page.child("soulierRouge").visible());
    EXPECT_FALSE(page.child("soulierRouge02").visible());
    EXPECT_FALSE(page.child("ACTchaussurePage01").visible());
    EXPECT_EQ(app.narrationFrame(1), 1);
    EXPECT_FALSE(app.rewarded(1)) << "the new visit shows the old reward";
    // The task is done a second time to show that the new visit also detects it, not merely that
    // it looks reset.
    setOutShoes(app);
    app.frames(1);
    EXPECT_EQ(app.narrationFrame(1), 2) << "the task could not be done again";
}

TEST(Story5PlayThrough, TheChapterEndStillSoundsOverTheMenuWhenPageSixIsLeftInItsDelay) {
    Story5 app;
    app.toPage(6);
    openPresents(app);
    app.frames(1);
    app.next();
    EXPECT_EQ(app.root().currentLabel(), "mainMenu");
    // The mark is taken with the menu already showing, so the chapter sound counted below comes
    // from the delay of the page left behind.
    const auto before = app.mark();
    app.wait(600);
    EXPECT_EQ(app.startsOf("finChapitre", before), 1) << "the left page's chapter end was lost";
}

} // namespace
