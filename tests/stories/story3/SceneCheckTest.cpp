// The story 3 scene as the loader checks it: the real file loads whole, and a page that lacks a
// clip its class reaches is reported with the file and the line, before anything runs.
#include "app/PictureBook.h"
#include "runtime/SceneLoader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(Story3Scene, TheAppSceneLoadsWithEveryClipThePagesReach) {
    app::registerClasses();
    EXPECT_NO_THROW(rt::loadScene(std::filesystem::path(PB_ASSETS_DIR) / "main.json"));
}

TEST(Story3Scene, ThePigPageWithoutTheFiresZoneIsReportedWithItsFileAndLine) {
    app::registerClasses();
    const auto file =
        std::filesystem::path(PB_TEST_DIR) / "fixtures" / "pig-page-without-zone.json";
    try {
        rt::loadScene(file);
        FAIL() << "a pig page without zonePage03 was accepted";
    } catch (const rt::SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("zonePage03"), std::string::npos) << e.what();
        EXPECT_NE(e.file().find("pig-page-without-zone.json"), std::string::npos) << e.file();
        EXPECT_GT(e.line(), 0);
    }
}

} // namespace
