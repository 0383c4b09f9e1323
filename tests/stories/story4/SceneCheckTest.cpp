// The story 4 scene as the loader and the pages need it: the real file loads whole, a page that
// lacks a clip its class reaches is reported with the file and the line, and every draggable's
// drag depth leaves above it only clips that take no touches.
#include "Story4Harness.h"

#include "app/PictureBook.h"
#include "runtime/SceneLoader.h"

#include <filesystem>

namespace {

using namespace story4test;

TEST(Story4Scene, APageWithoutItsCutZoneIsReportedWithItsFileAndLine) {
    app::registerClasses();
    const auto file =
        std::filesystem::path(PB_TEST_DIR) / "fixtures" / "page-without-cut-zone.json";
    try {
        rt::loadScene(file);
        FAIL() << "a page without zone02Page04 was accepted";
    } catch (const rt::SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("zone02Page04"), std::string::npos) << e.what();
        EXPECT_NE(e.file().find("page-without-cut-zone.json"), std::string::npos) << e.file();
        EXPECT_GT(e.line(), 0);
    }
}

// A finger lifting over a draggable at its drag depth must reach it, so nothing above it may
// take touches; and the page must be deep enough for the depth to be a real place.
TEST(Story4Scene, NothingAboveADraggableAtItsDragDepthTakesTouches) {
    struct Case {
        int page;
        const char* draggable;
        int depth;
    };
    const Case cases[] = {{2, "lettre01", 34},
                          {3, "gui01", 25},
                          {4, "secateur", 30},
                          {5, "houxPage05", 25},
                          {6, "couronnePage06", 35}};
    Story4 app;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draggable);
        app.toPage(c.page);
        auto& page = app.page(c.page);
        auto& object = page.child(c.draggable);
        ASSERT_GT(page.numChildren(), c.depth) << "the page is too shallow for its drag depth";
        page.setChildIndex(object, c.depth);
        for (int k = c.depth + 1; k < page.numChildren(); ++k) {
            const auto& above = *page.children()[k];
            EXPECT_FALSE(above.mouseEnabled() || above.mouseChildren())
                << "\"" << above.name() << "\" lies above " << c.draggable << " and takes touches";
        }
    }
}

TEST(Story4Scene, DraggablesStartOffTheirTargetsAndZonesTakeNoTouches) {
    struct Case {
        int page;
        std::vector<std::string> draggables;
        std::vector<std::string> targets;
    };
    const Case cases[] = {
        {2, {"lettre01", "lettre02", "lettre03", "lettre04"}, {"zonePage02"}},
        {3, {"gui01", "gui02"}, {"zoneZorviPage03", "zoneEcureuilPage03"}},
        {4, {"secateur"}, {"zone01Page04", "zone02Page04", "zone03Page04"}},
        {5, {"guiPage05", "gingermanPage05", "pommeDePinPage05", "houxPage05"}, {"zonePage05"}},
        {6,
         {"couronnePage06"},
         {"zoneCochon", "zoneEcureuil", "zoneLapin", "zoneRenard", "zonePorte"}},
    };
    Story4 app;
    for (const auto& c : cases) {
        app.toPage(c.page);
        for (const auto& target : c.targets) {
            auto& zone = app.on(c.page, target);
            EXPECT_FALSE(zone.mouseEnabled()) << target << " takes touches";
            for (const auto& d : c.draggables)
                EXPECT_FALSE(app.on(c.page, d).bounds()->overlaps(*zone.bounds()))
                    << d << " starts on " << target;
        }
    }
}

} // namespace
