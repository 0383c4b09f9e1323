// Every sound hotspot a story 5 page shows at its start answers a touch at its centre: no paging
// button or other clip drawn above it takes that touch instead.
#include "Story5Harness.h"

#include <string>

namespace {

using namespace story5test;

TEST(Story5Hotspots, ATouchAtAHotspotsCentreReachesItAndLeavesThePageShown) {
    for (int number = 1; number <= 6; ++number) {
        Story5 app;
        app.toPage(number);
        auto& page = app.page(number);
        std::vector<std::string> hotspots;
        for (const auto& clip : page.children())
            if (clip->name().starts_with("ACT") && clip->visible() && clip->mouseEnabled())
                hotspots.push_back(clip->name());
        ASSERT_FALSE(hotspots.empty()) << "page " << number << " shows no hotspot";
        for (const auto& name : hotspots) {
            SCOPED_TRACE("page " + std::to_string(number) + ", " + name);
            auto& hotspot = page.child(name);
            if (!hotspot.visible())
                continue; // hidden meanwhile by a touch on a hotspot it shares a task with
            const auto before = app.mark();
            app.tap(hotspot);
            if (app.story().currentFrame() != number) {
                ADD_FAILURE() << "a touch on the hotspot's centre turned the page";
                break; // the page is built anew on a return, so its clips are no longer these
            }
            EXPECT_FALSE(hotspot.visible()) << "the touch did not reach the hotspot";
            EXPECT_GE(app.soundsSince(before).size(), 1u) << "the touch started no sound";
        }
    }
}

} // namespace
