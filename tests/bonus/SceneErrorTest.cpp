// Bonus art that the game cannot use is reported with its file and line, not a crash.
#include "BonusHarness.h"

#include "app/PictureBook.h"
#include "runtime/SceneLoader.h"

#include <gtest/gtest.h>

namespace bonus::test {
namespace {

TEST(BonusScene, UnusableArtIsReportedWithFileAndLine) {
    struct Case {
        const char* file;
        int line;             // of the offending symbol
        const char* mentions; // what the message must name
        const char* fault;
    };
    const Case cases[] = {
        {"broken-tile.json", 11, "MemoryTile", "a board was dealt with tiles that hold no face"},
        {"wrong-board.json", 11, "color_match01", "a level page stood on another level's board"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LoggingAudio audio(100);
        rt::RuntimeOptions options;
        options.assetsDir = PB_ASSETS_DIR;
        options.audio = &audio;
        app::registerClasses();
        app::resetStatics();
        {
            rt::Runtime runtime(options);
            runtime.start(std::string(PB_TEST_DIR) + "/" + c.file);
            try {
                runtime.root().gotoAndStop(2);
                ADD_FAILURE() << c.fault;
            } catch (const rt::SceneError& e) {
                EXPECT_NE(e.file().find(c.file), std::string::npos) << e.what();
                EXPECT_EQ(e.line(), c.line) << e.what();
                EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
            }
        }
        app::resetStatics();
    }
}

} // namespace
} // namespace bonus::test
