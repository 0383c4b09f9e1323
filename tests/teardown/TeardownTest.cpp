// A runtime ends without allocating, so that one whose memory ran out still ends cleanly: the
// app's own scene, run to its menu, is torn down under a count of allocations.
#include "app/PictureBook.h"
#include "runtime/Runtime.h"
#include "tests/support/CountedAllocations.h"
#include "tests/support/QuietAudio.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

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

    const long before = testsupport::allocationCount().load();
    runtime.reset();
    EXPECT_EQ(testsupport::allocationCount().load() - before, 0)
        << "allocations while the runtime ended";
}

} // namespace
