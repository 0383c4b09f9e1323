// An idle frame (ticks, a looping clip that builds nothing, a hover test) allocates nothing.
#include "RuntimeFixture.h"
#include "tests/support/CountedAllocations.h"

namespace rt::test {
namespace {

using IdleFrameTest = RuntimeTest;

TEST_F(IdleFrameTest, AnIdleFrameAllocatesNothing) {
    SceneBuilder s;
    s.symbol("root");
    s.symbol("loop", 3);
    s.symbol("tree");
    s.box("tree", {0, 0, 50, 50});
    s.place("root", "loop", "loop");
    s.place("loop", "tree", "tree");
    s.place("root", "zone", "tree").x = 500;
    start(s);
    int overlaps = 0;
    listen(root(), EventType::EnterFrame, &overlaps,
           [&](Event&) { overlaps += clip("loop.tree").hitTestObject(clip("zone")) ? 1 : 0; });
    listen(clip("zone"), EventType::EnterFrame, &s, [](Event&) {});
    frames(3); // warm-up: lists reach their size
    const long before = testsupport::allocationCount().load();
    frames(30);
    EXPECT_EQ(testsupport::allocationCount().load() - before, 0)
        << "frames that change nothing must not allocate";
    EXPECT_EQ(overlaps, 0);
}

} // namespace
} // namespace rt::test
