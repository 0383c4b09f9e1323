// Story 4 from its first page to the end-of-chapter sound, each page rewarded in turn.
#include "Story4Harness.h"

#include <functional>

namespace {

using namespace story4test;

// The page's number picks its task, tasks[number - 1], and the 1600 ms wait lets the reward come
// before next() turns the page. The last task hangs the wreath, which leaves the narration on
// frame 7 where the other pages end on 2; turning page 6 leads out of the story.
TEST(Story4, PlayedFromPageOneToTheEndOfTheChapter) {
    Story4 app;
    const std::function<void(Story4&)> tasks[] = {
        clearSnow,        putLettersAway,
        handOutMistletoe, [](Story4& a) { cutWith(a, {1, 2, 3}); },
        decorateWreath,   [](Story4& a) { carryWreathTo(a, "zonePorte"); },
    };
    for (int number = 1; number <= 6; ++number) {
        ASSERT_EQ(app.story().currentFrame(), number);
        const auto before = app.mark();
        tasks[number - 1](app);
        app.wait(1600);
        app.expectRewardedWithItsSound(number, before);
        EXPECT_EQ(app.narrationFrame(number), number < 6 ? 2 : 7) << "page " << number;
        app.next();
    }
    app.frames(1);
    EXPECT_EQ(app.root().currentLabel(), "mainMenu") << "the last page did not lead to the menu";
}

} // namespace
