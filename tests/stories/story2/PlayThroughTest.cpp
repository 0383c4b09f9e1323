// Story 2 from its first page to the end-of-chapter sound, each page rewarded in turn.
#include "Story2Harness.h"

#include <functional>

namespace {

using namespace story2test;

// One app plays the six pages in order, with the task at index number - 1 doing each page's
// gesture. The 1100 ms wait outlasts the longest reward delay, one second on pages 1 and 4. Pages
// 2 and 3 must also have played their rolling sound exactly once.
TEST(Story2, PlayedFromPageOneToTheEndOfTheChapter) {
    Story2 app;
    const std::function<void(Story2&)> tasks[] = {
        dressHero,
        [](Story2& a) { rollToGoal(a, 2); },
        [](Story2& a) { rollToGoal(a, 3); },
        setBallOnSnowman,
        decorateSnowman,
        shake,
    };
    for (int number = 1; number <= 6; ++number) {
        ASSERT_EQ(app.story().currentFrame(), number);
        const auto before = app.mark();
        tasks[number - 1](app);
        app.wait(1100);
        app.expectRewardedWithItsSound(number, before);
        EXPECT_EQ(app.narrationFrame(number), 2) << "page " << number << " narration";
        if (number == 2 || number == 3) {
            EXPECT_EQ(app.startsOf("rouler", before), 1) << "page " << number << " rolling sound";
        }
        if (number < 6)
            app.next();
    }
}

} // namespace
