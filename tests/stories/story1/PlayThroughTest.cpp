// Story 1 from its first page to the end-of-chapter sound, each page rewarded in turn.
#include "Story1Harness.h"

namespace {

using namespace story1test;

// One app is carried through the six pages in order: the task at index number - 1 does the page's
// gesture, then 1100 ms pass for the delayed reward. No page is turned after page 6, so its
// narration frame 3 is read while it is still shown.
TEST(Story1, PlayedFromThePageOneToTheEndOfTheChapter) {
    Story1 app;
    const std::function<void(Story1&)> tasks[] = {
        slideTreeHome,
        [](Story1& a) {
            for (int n = 1; n <= 8; ++n)
                hangBauble(a, n);
        },
        untieKnots,
        [](Story1& a) { traceThrough(a, allCheckpoints()); },
        seatFriends,
        switchLightsOn,
    };
    for (int number = 1; number <= 6; ++number) {
        ASSERT_EQ(app.story().currentFrame(), number);
        const auto before = app.mark();
        tasks[number - 1](app);
        app.wait(1100);
        app.expectRewardedWithItsSound(number, before);
        if (number < 6)
            app.next();
    }
    EXPECT_EQ(app.narrationFrame(6), 3);
}

} // namespace
