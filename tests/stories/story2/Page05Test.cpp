// Story 2 page 5: four decorations released on the shared target; their twins stay on the
// snowman after success.
#include "Story2Harness.h"

#include "pages/DropTest.h"
#include "stories/story2/page05_315.h"

#include <array>
#include <string>

namespace {

using namespace story2test;

// Carries the four decorations in two different orders, each in a fresh app, and checks that a
// release hides the item and shows its "02" twin, that the next frame swaps the hero, and that the
// reward comes 800 ms after that frame. The second test covers a release away from the target and
// the depth given at pick-up.
TEST(Story2Page05, DecorationsInAnyOrderStayOnTheSnowmanAndTheRewardComesAfter800Ms) {
    const std::array<std::array<std::string, 4>, 2> orders = {{
        {"balais", "carotte", "noisettes", "chapeau"},
        {"noisettes", "chapeau", "balais", "carotte"},
    }};
    for (const auto& order : orders) {
        Story2 app;
        app.toPage(5);
        auto& page = app.pageAs<page05_315>(5);
        const auto before = app.mark();
        for (const auto& item : order) {
            // Checked before each carry: an item already meeting the target would pass the drop
            // test without being moved.
            EXPECT_FALSE(pages::dropTest(page.child(item), page.child("ACTbalais")))
                << item << " starts on the snowman";
            app.carry(page.child(item), app.centreOf(page.child("ACTbalais")));
            EXPECT_FALSE(page.child(item).visible()) << item << " still shown after it was set";
            EXPECT_TRUE(page.child(item + "02").visible()) << item << " not on the snowman";
        }
        EXPECT_EQ(app.startsOf("prendreObjet", before), 4);
        EXPECT_EQ(app.startsOf("pauserObjet", before), 4);
        app.frames(1);
        const auto detected = app.runtime().nowUs();
        EXPECT_EQ(page.child("zorviPage05").currentFrame(), 2);
        EXPECT_TRUE(page.child("ACTzorvi02Page05").visible());
        EXPECT_FALSE(page.child("ACTzorviPage05").visible());
        EXPECT_EQ(app.narrationFrame(5), 2);
        app.runtime().advanceTo(detected + 799000);
        EXPECT_FALSE(app.rewarded(5));
        app.runtime().advanceTo(detected + 800000);
        EXPECT_TRUE(app.rewarded(5));
        // On page 1 the swap hides the twins because the dressed hero replaces them; here they are
        // the finished decoration and must outlast the reward.
        for (const auto& item : order)
            EXPECT_TRUE(page.child(item + "02").visible()) << item << " was taken off at success";
    }
}

TEST(Story2Page05, ADecorationLetGoBesideTheSnowmanIsPickedUpAgainAtItsDepth) {
    Story2 app;
    app.toPage(5);
    auto& page = app.pageAs<page05_315>(5);
    auto& carrot = page.child("carotte");
    const auto before = app.mark();
    app.carry(carrot, {450, 250});
    EXPECT_TRUE(carrot.visible());
    EXPECT_DOUBLE_EQ(carrot.scaleX(), 1);
    EXPECT_EQ(page.getChildIndex(carrot), 31);
    // The first pick-up already left the carrot at 31, so it is sent to the bottom; finding it at
    // 31 again can then only come from the second pick-up.
    page.setChildIndex(carrot, 0);
    app.down(carrot);
    EXPECT_EQ(page.getChildIndex(carrot), 31) << "the depth is not set at every pick-up";
    EXPECT_EQ(app.startsOf("prendreObjet", before), 2);
    app.runtime().touchUp(1, 450, 250);
}

} // namespace
