// A runtime ends without allocating, so that one whose memory ran out still ends cleanly: the
// app's own scene, run to its menu, is torn down under a count of allocations.
#include "app/PictureBook.h"
#include "runtime/Runtime.h"
#include "tests/support/QuietAudio.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* allocate(std::size_t size) {
    if (counting)
        ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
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

namespace {

static_assert(std::is_nothrow_destructible_v<rt::Runtime>);

TEST(Teardown, TheAppsRuntimeEndsWithoutAllocating) {
    testsupport::QuietAudio audio;
    rt::RuntimeOptions options;
    options.assetsDir = PB_ASSETS_DIR;
    options.audio = &audio;
    app::registerClasses();
    app::resetStatics();
    auto runtime = std::make_unique<rt::Runtime>(options);
    runtime->start(std::filesystem::path(PB_ASSETS_DIR) / app::mainScene);
    runtime->advanceTo(8'000'000); // past the logo, to the menu, its animations playing
    ASSERT_FALSE(runtime->exited());

    allocations = 0;
    counting = true;
    runtime.reset();
    counting = false;
    EXPECT_EQ(allocations.load(), 0) << "allocations while the runtime ended";
}

} // namespace
