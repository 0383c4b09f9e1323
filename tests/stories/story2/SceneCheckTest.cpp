// The story 2 scene as the loader checks it and as a child meets it: every clip the pages reach
// is there, draggables start off their targets, drag depths are the top, zones take no touches.
#include "Story2Harness.h"

#include "app/PictureBook.h"
#include "pages/DropTest.h"
#include "runtime/SceneLoader.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace story2test;

// The loader reports a bad scene by throwing, which the next test relies on, so finishing without
// an exception is the whole check here.
TEST(Story2Scene, TheAppSceneLoadsWithEveryClipThePagesReach) {
    app::registerClasses();
    EXPECT_NO_THROW(rt::loadScene(std::filesystem::path(PB_ASSETS_DIR) / "main.json"));
}

TEST(Story2Scene, APageWithoutItsGoalIsReportedWithItsFileAndLine) {
    app::registerClasses();
    const auto file = std::filesystem::path(PB_TEST_DIR) / "fixtures" / "page-without-goal.json";
    try {
        rt::loadScene(file);
        // Reached only when loadScene returns normally. An exception of another type than
        // SceneError is not caught below and fails the test too.
        FAIL() << "a rolling page without zone3Page02 was accepted";
    } catch (const rt::SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("zone3Page02"), std::string::npos) << e.what();
        EXPECT_NE(e.file().find("page-without-goal.json"), std::string::npos) << e.file();
        // Only a positive line is asked for, so the fixture can be edited without changing a
        // number here.
        EXPECT_GT(e.line(), 0);
    }
}

TEST(Story2Scene, EveryDraggableStartsOffItsTargetAndItsDragDepthIsTheTop) {
    struct Drag {
        int page;
        std::vector<std::string> objects;
        std::string target;
        // The zero-based index of the page's top child. Page 1 with depth 30 must therefore hold
        // exactly 31 children, and a clip added to or removed from the page means a new number
        // here.
        int depth;
    };
    // The four objects of page 1 share one target, and so do those of page 5. The table is written
    // by hand, so a draggable that is not listed here is not checked.
    const std::vector<Drag> drags = {
        {1, {"gants", "echarppe", "chaussures", "bonnet"}, "ACTbonnet", 30},
        {4, {"boule"}, "zonePage04", 22},
        {5, {"chapeau", "noisettes", "carotte", "balais"}, "ACTbalais", 31},
    };
    Story2 app;
    for (const auto& d : drags) {
        app.toPage(d.page);
        auto& page = app.page(d.page);
        EXPECT_EQ(page.numChildren(), d.depth + 1) << "page " << d.page << ": depth is not the top";
        // Nothing has been dragged since the page was opened, so the drop test sees the starting
        // positions.
        for (const auto& o : d.objects)
            EXPECT_FALSE(pages::dropTest(page.child(o), page.child(d.target)))
                << "page " << d.page << ": " << o << " starts on " << d.target;
        EXPECT_FALSE(page.child(d.target).mouseEnabled()) << d.target << " takes touches";
    }
}

TEST(Story2Scene, TheRollingGoalsTakeNoTouchesAndTheBallsRestOnTheirTracks) {
    Story2 app;
    for (int number : {2, 3}) {
        app.toPage(number);
        // The name is built from the page number, so page 2 asks for zone3Page02, the clip whose
        // absence the fixture test above expects the loader to report.
        auto& goal = app.on(number, "zone3Page0" + std::to_string(number));
        EXPECT_FALSE(goal.mouseEnabled()) << "the goal of page " << number << " takes touches";
        // The dotted path reaches the size clip inside the ball. It has six frames and must stand
        // still, because a playing clip would change frame without the ball moving.
        auto& size = app.on(number, "boule.bouleTaille");
        EXPECT_EQ(size.totalFrames(), 6);
        EXPECT_FALSE(size.isPlaying()) << "the size clip of page " << number << " plays";
    }
}

} // namespace
