// A tile symbol that cannot carry a face is reported with its file and line, not a crash.
#include "BonusHarness.h"

#include "app/PictureBook.h"
#include "runtime/SceneLoader.h"

#include <gtest/gtest.h>

namespace bonus::test {
namespace {

TEST(BonusScene, TileSymbolWithoutTheTileClassIsReportedWithFileAndLine) {
    LoggingAudio audio(100);
    rt::RuntimeOptions options;
    options.assetsDir = PB_ASSETS_DIR;
    options.audio = &audio;
    app::registerClasses();
    app::resetStatics();
    rt::Runtime runtime(options);
    runtime.start(std::string(PB_TEST_DIR) + "/broken-tile.json");
    try {
        runtime.root().gotoAndStop(2);
        FAIL() << "a board was dealt with tiles that cannot hold a face";
    } catch (const rt::SceneError& e) {
        EXPECT_NE(std::string(e.file()).find("broken-tile.json"), std::string::npos) << e.what();
        EXPECT_EQ(e.line(), 11) << e.what();
        EXPECT_NE(std::string(e.what()).find("MemoryTile"), std::string::npos) << e.what();
    }
    app::resetStatics();
}

} // namespace
} // namespace bonus::test
