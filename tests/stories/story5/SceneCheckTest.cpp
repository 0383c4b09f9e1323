// The story 5 scene as the loader checks it: the real file loads whole, and a present page whose
// narration lacks one of its lines is reported with the file and the line, before anything runs.
#include "app/PictureBook.h"
#include "runtime/SceneLoader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(Story5Scene, TheAppSceneLoadsWithEveryClipThePagesReach) {
    app::registerClasses();
    EXPECT_NO_THROW(rt::loadScene(std::filesystem::path(PB_ASSETS_DIR) / "main.json"));
}

TEST(Story5Scene, ANarrationWithoutItsLineIsReportedWithItsFileAndLine) {
    app::registerClasses();
    const auto file = std::filesystem::path(PB_TEST_DIR) / "fixtures" / "page-without-line.json";
    try {
        rt::loadScene(file);
        FAIL() << "a page 6 without texteLapinFR was accepted";
    } catch (const rt::SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("texteLapinFR"), std::string::npos) << e.what();
        EXPECT_NE(e.file().find("page-without-line.json"), std::string::npos) << e.file();
        EXPECT_GT(e.line(), 0);
    }
}

} // namespace
