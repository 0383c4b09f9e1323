// Every page of story 3 shows the narration of the device's language, English for any other
// code, and its narration step moves all eight clips alike.
#include "Story3Harness.h"

#include <functional>

namespace {

using namespace story3test;

TEST(Story3Languages, EachPageShowsOneNarrationChosenByTheDeviceLanguage) {
    const std::pair<const char*, const char*> codes[] = {
        {"fr", "FR"}, {"zh-CN", "ZH"}, {"ko", "KO"}, {"pt", "EN"}, {"zh", "EN"}};
    for (auto [code, shown] : codes) {
        pagetest::RunOptions options;
        options.language = code;
        Story3 app(options);
        for (int number = 1; number <= 6; ++number) {
            app.toPage(number);
            for (auto suffix : languages) {
                const std::string name = "textePage0" + std::to_string(number) + suffix;
                EXPECT_EQ(app.on(number, name).visible(), std::string(suffix) == shown)
                    << "language " << code << ", page " << number << ", " << name;
            }
        }
    }
}

TEST(Story3Languages, AnUnknownCodeShowsEnglishAndStepsItLikeTheOthers) {
    pagetest::RunOptions options;
    options.language = "pt";
    Story3 app(options);
    openDoor(app);
    app.frames(1);
    EXPECT_TRUE(app.on(1, "textePage01EN").visible());
    EXPECT_EQ(app.narrationFrame(1), 2) << "the eight narration clips do not show one step";
}

} // namespace
