// The book's own scenes against the budget of one load: far within it, so that the budget never
// bites the book; and a quit dialog's scene past it is refused as any unusable dialog file is.
#include "ShellApp.h"

#include "app/PictureBook.h"
#include "runtime/Config.h"
#include "runtime/SceneLoader.h"
#include "runtime/Stage.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(SceneBudget, TheBooksScenesLoadFarWithinTheBudgetOfOneLoad) {
    app::registerClasses();
    for (const char* name : {"main.json", "quit-30fps.json"}) {
        rt::SceneData scene = rt::loadScene(fs::path(PB_ASSETS_DIR) / name);
        const rt::LoadCounts& n = scene.loaded;
        // The figures that docs/scene-format.md and Config.h give for the book.
        std::printf("%s: %llu bytes, %llu placements, %llu bytes of names and places\n", name,
                    static_cast<unsigned long long>(n.sceneBytes),
                    static_cast<unsigned long long>(n.placements),
                    static_cast<unsigned long long>(n.nameBytes));
        EXPECT_LT(n.sceneBytes * 20, rt::config::maxLoadSceneBytes) << name;
        EXPECT_LT(n.placements * 100, rt::config::maxLoadPlacements) << name;
        EXPECT_LT(n.nameBytes * 100, rt::config::maxLoadNameBytes) << name;
        EXPECT_GT(n.placements, 0u) << name;
    }
}

// The dialog's file past the budget, in an assets folder with the real main scene: one name of
// 1,000 values of 2 MB (2 GB, were it built), and an include that brings the files past 8 MiB.
TEST(SceneBudget, ADialogFilePastTheBudgetIsRefusedAsAnyUnusableOneAndTheNextPressEndsTheApp) {
    const std::string big(2'000'000, 'x');
    std::string names;
    for (int i = 0; i < 1000; ++i)
        names += "${P}";
    struct Case {
        const char* what;
        std::string quitFile;
        std::string included; // "" for none
        const char* says;
    };
    const std::string caption(rt::config::maxLoadSceneBytes - 500, 'c'); // a file within its cap
    const Case cases[] = {
        {"substitution",
         R"({"format": 1, "root": "quit_root", "templates": {"T": [{"name": ")" + names +
             R"(", "symbol": "e"}]}, "symbols": {"e": {}, "quit_root": {"use": [{"template": "T",
"with": {"P": ")" +
             big + R"("}}]}}})",
         "", "bytes of names and places"},
        {"includes",
         R"({"format": 1, "root": "quit_root", "include": ["big.json"],
"symbols": {"quit_root": {"art": {"w": 1, "h": 1, "caption": ")" +
             std::string(1000, 'q') + R"("}}}})",
         R"({"format": 1, "symbols": {"b": {"art": {"w": 1, "h": 1, "caption": ")" + caption +
             R"("}}}})",
         "bytes of scene files"},
    };
    for (const Case& c : cases) {
        namespace fs = std::filesystem;
        fs::path dir = fs::temp_directory_path() /
                       ("pb-shell-budget-" + std::to_string(getpid()) + "-" + c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path real = PB_ASSETS_DIR;
        fs::create_symlink(real / "main.json", dir / "main.json");
        fs::create_directory_symlink(real / "scenes", dir / "scenes");
        std::ofstream(dir / "quit-30fps.json") << c.quitFile;
        if (!c.included.empty())
            std::ofstream(dir / "big.json") << c.included;

        shelltest::AppOptions options;
        options.assetsDir = dir;
        shelltest::ShellApp app(options);
        app.toMenu();
        EXPECT_TRUE(app.runtime().keyDown(rt::Key::Back)) << c.what;
        app.frames(5);
        EXPECT_EQ(app.root().quitClip, nullptr) << c.what;
        EXPECT_FALSE(app.runtime().exited()) << c.what;
        bool told = false;
        for (const auto& line : app.log().debugLines)
            told = told || (line.find("quit-30fps") != std::string::npos &&
                            line.find(c.says) != std::string::npos);
        EXPECT_TRUE(told) << c.what << ": no debug line names the dialog file and the budget";
        app.runtime().keyDown(rt::Key::Back);
        EXPECT_TRUE(app.runtime().exited()) << c.what;
        fs::remove_all(dir);
    }
}

} // namespace
