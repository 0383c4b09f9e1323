// Every sound hotspot a story 5 page shows at its start answers a touch anywhere on it, centre or
// corner: no paging button or other clip drawn above it takes that touch instead.
#include "Story5Harness.h"

#include <string>

namespace {

using namespace story5test;

// The centre of the object's box and points just inside its four corners.
std::vector<rt::Point> spotsOn(const rt::DisplayObject& object) {
    const auto box = *object.bounds();
    const double in = 2;
    return {{box.x + box.width / 2, box.y + box.height / 2},
            {box.x + in, box.y + in},
            {box.x + box.width - in, box.y + in},
            {box.x + in, box.y + box.height - in},
            {box.x + box.width - in, box.y + box.height - in}};
}

TEST(Story5Hotspots, ATouchAnywhereOnAHotspotReachesItAndLeavesThePageShown) {
    for (int number = 1; number <= 6; ++number)
        for (int spot = 0; spot < 5; ++spot) {
            Story5 app;
            app.toPage(number);
            // Each hotspot is touched once per run, so every spot gets a page built afresh.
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
                const auto at = spotsOn(hotspot)[spot];
                SCOPED_TRACE("at " + std::to_string(at.x) + ", " + std::to_string(at.y));
                app.runtime().touchDown(1, at.x, at.y);
                app.runtime().touchUp(1, at.x, at.y);
                if (app.story().currentFrame() != number) {
                    ADD_FAILURE() << "a touch on the hotspot turned the page";
                    break; // the page is built anew on a return, so its clips are no longer these
                }
                EXPECT_FALSE(hotspot.visible()) << "the touch did not reach the hotspot";
                EXPECT_GE(app.soundsSince(before).size(), 1u) << "the touch started no sound";
            }
        }
}

} // namespace
