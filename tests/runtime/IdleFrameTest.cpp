// An idle frame (ticks, a looping clip that builds nothing, a hover test) allocates nothing.
#include "RuntimeFixture.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
} // namespace

// Counting replacements of the global allocation functions, for this test program. They pair
// malloc with free themselves, which the compiler cannot see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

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
    const long before = allocations.load();
    frames(30);
    EXPECT_EQ(allocations.load() - before, 0) << "frames that change nothing must not allocate";
    EXPECT_EQ(overlaps, 0);
}

} // namespace
} // namespace rt::test
