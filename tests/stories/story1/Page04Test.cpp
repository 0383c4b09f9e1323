// Story 1 page 4: tracing the garland through its sixteen checkpoints.
#include "Story1Harness.h"

#include "stories/story1/page04_147.h"

#include <algorithm>

namespace {

using namespace story1test;

// Traces page 4's garland through numbered checkpoints and checks page.i, the frame of etat1 and
// the mask that the brush paints. Progress is tied together: etat1 stands one frame ahead of
// page.i, so 8 gives frame 9 and 16 gives frame 17, and the reward moves it to 18. A checkpoint
// passed again adds nothing, which is why the full order can be traced after its first half. Of
// sixteen numbers eight are odd, hence eight "tracer" sounds in either direction.
TEST(Story1Page04, TracingInAnyOrderCountsEachCheckpointOnceWithTheSoundOnOddOnes) {
    std::vector<int> backwards = allCheckpoints();
    std::reverse(backwards.begin(), backwards.end());
    for (const auto& order : {allCheckpoints(), backwards}) {
        Story1 app;
        app.toPage(4);
        auto& page = app.pageAs<page04_147>(4);
        EXPECT_EQ(page.child("etat1").currentFrame(), 1);
        const auto before = app.mark();
        traceThrough(app, {order.begin(), order.begin() + 8});
        EXPECT_EQ(page.i, 8);
        EXPECT_EQ(page.child("etat1").currentFrame(), 9);
        traceThrough(app, order); // the first eight again count nothing
        EXPECT_EQ(page.i, 16);
        EXPECT_EQ(page.child("etat1").currentFrame(), 17);
        EXPECT_EQ(app.startsOf("tracer", before), 8) << "tracer plays on the odd checkpoints";
        EXPECT_TRUE(page.timerStarWin->running()) << "not done in the frame of the last one";
        app.wait(1000);
        EXPECT_TRUE(app.rewarded(4));
        EXPECT_EQ(page.child("etat1").currentFrame(), 18);
        EXPECT_TRUE(page.child("ACTsapinPage04").visible());
        EXPECT_FALSE(page.child("ACTzorviPage04").visible());
        EXPECT_TRUE(page.child("ACTzorvi02Page04").visible());
        EXPECT_EQ(page.child("zorviPage04").currentFrame(), 2);
        EXPECT_EQ(app.narrationFrame(4), 2);
    }
}

TEST(Story1Page04, PaintingGoesOnAfterTheRewardAndTheMaskTakesNoTouches) {
    Story1 app;
    app.toPage(4);
    auto& page = app.pageAs<page04_147>(4);
    // The last child index is the topmost one, so the mask covers the hotspots as well; the tap at
    // the end therefore shows that it lets touches through.
    ASSERT_EQ(page.getChildIndex(*page.brush.maskClip), page.numChildren() - 1)
        << "the mask does not lie above every child";
    EXPECT_EQ(page.child("guirlandeNonPointille").mask(), page.brush.maskClip.get());
    EXPECT_TRUE(page.brush.maskClip->graphics().fills().empty());
    traceThrough(app, allCheckpoints());
    app.wait(1100);
    ASSERT_TRUE(app.rewarded(4));
    // Counted after the reward, so that growth can come only from the retrace of checkpoints 16
    // and 1.
    const auto fills = page.brush.maskClip->graphics().fills().size();
    traceThrough(app, {16, 1});
    EXPECT_GT(page.brush.maskClip->graphics().fills().size(), fills);
    // A hotspot under the mask still answers, and moves the probe there.
    const auto before = app.mark();
    app.tap(page.child("ACTsapinPage04"));
    EXPECT_EQ(app.startsOf("sapin", before), 1);
    EXPECT_TRUE(page.child("mouse").hitTestObject(page.child("ACTsapinPage04")));
}

// No finger touches the page here. Three idle frames leave page.i at 0, which would fail if the
// probe began on a checkpoint.
TEST(Story1Page04, TheProbeStartsAwayFromEveryCheckpoint) {
    Story1 app;
    app.toPage(4);
    app.frames(3);
    EXPECT_EQ(app.pageAs<page04_147>(4).i, 0);
}

} // namespace

namespace {

using namespace story1test;

TEST(Story1Page04, AHotspotCutBySendingTheAppAwayStaysHiddenUntilTheNextVisit) {
    Story1 app;
    app.toPage(4);
    auto& page = app.pageAs<page04_147>(4);
    app.tap(page.child("ACTlapinPage04"));
    // Sending the app away cuts the sound of the hotspot just tapped. Its return depends on that
    // sound ending, so even 3000 ms later it is still hidden.
    app.runtime().deactivate();
    app.wait(3000);
    EXPECT_FALSE(page.child("ACTlapinPage04").visible());
    traceThrough(app, {1, 2, 3});
    EXPECT_EQ(page.i, 3) << "painting stopped working after the sounds were cut";
    // Going back and forward builds page 4 anew. The hotspot is fetched again through app.on
    // because the page reference above belongs to the visit that was left.
    app.previous();
    app.next();
    EXPECT_TRUE(app.on(4, "ACTlapinPage04").visible()) << "a new visit did not show it";
}

} // namespace
