// Story 3 from its first page to the end-of-chapter sound, each page rewarded in turn.
#include "Story3Harness.h"

#include <functional>

namespace {

using namespace story3test;

// Plays the six pages in one app, so each page starts from what the last one left. For each page
// it does the task, waits for the reward and then turns to the next.
TEST(Story3, PlayedFromPageOneToTheEndOfTheChapter) {
    Story3 app;
    const std::function<void(Story3&)> tasks[] = {openDoor,    layLogs,     pushPigAndLetGo,
                                                  layBlankets, liftCloches, serveEveryone};
    // Each wait must outlast its page's delay, such as 4300 for the 4160 ms on page 3.
    const std::int64_t waits[] = {900, 900, 4300, 900, 700, 900};
    for (int number = 1; number <= 6; ++number) {
        ASSERT_EQ(app.story().currentFrame(), number);
        const auto before = app.mark();
        tasks[number - 1](app);
        app.wait(waits[number - 1]);
        app.expectRewardedWithItsSound(number, before);
        EXPECT_EQ(app.narrationFrame(number), 2) << "page " << number << " narration";
        if (number < 6)
            app.next();
    }
}

} // namespace
