// Stage sides: the renderer draws pictures of 1 to 16,384 pixels a side, a stage unit a pixel,
// so a side outside that is refused at load, at its file and line, instead of drawn wrong.
#include "runtime/Config.h"
#include "runtime/SceneLoader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string sceneWithStage(const std::string& width, const std::string& height) {
    return "{\"format\": 1, \"root\": \"r\",\n\"stage\": {\"width\": " + width +
           ",\n\"height\": " + height + "},\n\"symbols\": {\"r\": {}}}";
}

TEST(StageSide, SidesFromOneTo16384LoadAsWritten) {
    EXPECT_EQ(rt::config::maxStageSide, 16384);
    for (const auto& [w, h] :
         {std::pair{"1", "1"}, {"16384", "16384"}, {"1280", "800"}, {"1.5", "16383.75"}}) {
        rt::SceneData scene = rt::parseScene(sceneWithStage(w, h), "stage.json", "/nonexistent");
        EXPECT_EQ(scene.stageWidth, std::stod(w));
        EXPECT_EQ(scene.stageHeight, std::stod(h));
    }
}

TEST(StageSide, ASideTheRendererCannotDrawIsRefusedAtItsLine) {
    struct Case {
        const char* width;
        const char* height;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"1e19", "800", 2, "\"width\" must be from 1 to 16384"},   // wrapped to 1 pixel
        {"1280", "1e18", 3, "\"height\" must be from 1 to 16384"}, // was cut to 16,384
        {"16384.5", "800", 2, "\"width\" must be from 1 to 16384"},
        {"1280", "0.5", 3, "\"height\" must be from 1 to 16384"},
        {"0", "800", 2, "\"width\" must be greater than 0"},
        {"1280", "-3", 3, "\"height\" must be greater than 0"},
    };
    for (const Case& c : cases) {
        try {
            rt::parseScene(sceneWithStage(c.width, c.height), "stage.json", "/nonexistent");
            ADD_FAILURE() << c.width << " x " << c.height << " loaded";
        } catch (const rt::SceneError& e) {
            EXPECT_EQ(e.file(), "stage.json");
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

} // namespace
