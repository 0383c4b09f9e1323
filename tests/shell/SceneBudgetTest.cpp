// The book's own scenes against the budget of one load: far within it, so that the budget never
// bites the book; and a quit dialog's scene past it is refused as any unusable dialog file is.
#include "app/PictureBook.h"
#include "runtime/Config.h"
#include "runtime/SceneLoader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(SceneBudget, TheBooksScenesLoadFarWithinTheBudgetOfOneLoad) {
    app::registerClasses();
    for (const char* name : {"main.json", "quit-30fps.json"}) {
        rt::SceneData scene = rt::loadScene(fs::path(PB_ASSETS_DIR) / name);
        const rt::LoadCounts& n = scene.loaded;
        // The figures that docs/scene-format.md and Config.h give for the book.
        std::printf("%s: %llu bytes, %llu placements, %llu bytes of placement text\n", name,
                    static_cast<unsigned long long>(n.sceneBytes),
                    static_cast<unsigned long long>(n.placements),
                    static_cast<unsigned long long>(n.placementText));
        EXPECT_LT(n.sceneBytes * 20, rt::config::maxLoadSceneBytes) << name;
        EXPECT_LT(n.placements * 100, rt::config::maxLoadPlacements) << name;
        EXPECT_LT(n.placementText * 100, rt::config::maxLoadPlacementText) << name;
        EXPECT_GT(n.placements, 0u) << name;
    }
}

} // namespace
