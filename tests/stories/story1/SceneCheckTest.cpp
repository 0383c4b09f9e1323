// The story 1 scene as the loader checks it: the real file loads whole, and a page that lacks a
// clip its class reaches is reported with the file and the line, before anything runs.
#include "app/PictureBook.h"
#include "runtime/SceneLoader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(Story1Scene, TheAppSceneLoadsWithEveryClipThePagesReach) {
    app::registerClasses();
    EXPECT_NO_THROW(rt::loadScene(std::filesystem::path(PB_ASSETS_DIR) / "main.json"));
}

TEST(Story1Scene, APageWithoutItsZoneIsReportedWithItsFileAndLine) {
    app::registerClasses();
    const auto file = std::filesystem::path(PB_TEST_DIR) / "fixtures" / "page-without-zone.json";
    try {
        rt::loadScene(file);
        FAIL() << "a page without zonePage01 was accepted";
    } catch (const rt::SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("zonePage01"), std::string::npos) << e.what();
        EXPECT_NE(e.file().find("page-without-zone.json"), std::string::npos) << e.file();
        EXPECT_GT(e.line(), 0);
    }
}

} // namespace
