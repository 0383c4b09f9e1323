// The page set-up's language selection and the narration step over all eight clips.
#include "FixturePage.h"

namespace {

using pagetest::FixturePage;
using pagetest::FixtureRun;

// Loads the fixture page under several language codes and checks that one narration clip out of
// eight is visible, while a single stepNarration call moves all eight.
const char* const suffixes[] = {"FR", "EN", "DE", "ES", "IT", "JA", "KO", "ZH"};

TEST(StoryPage, ShowsOneNarrationClipAndStepsAllEightTheHiddenOnesToo) {
    // A region suffix does not matter (zh-CN selects ZH), but case does: upper-case FR falls back
    // to EN, as an empty code does.
    const std::pair<const char*, const char*> cases[] = {
        {"fr", "FR"}, {"zh-CN", "ZH"}, {"en-US", "EN"}, {"FR", "EN"}, {"", "EN"}};
    for (auto [code, shown] : cases) {
        auto options = FixtureRun::fixture();
        options.language = code;
        FixtureRun run(nullptr, options);
        auto& page = run.page();
        EXPECT_EQ(page.langueCourante, code);
        page.stepNarration(3);
        for (auto suffix : suffixes) {
            auto& text = page.child(std::string("textePage01") + suffix);
            EXPECT_EQ(text.visible(), std::string(suffix) == shown)
                << "code \"" << code << "\", clip " << suffix;
            EXPECT_EQ(text.currentFrame(), 3) << "clip " << suffix << " was not stepped";
        }
        // Were the clip playing, five frames would carry it off frame 3.
        run.frames(5);
        EXPECT_EQ(page.child("textePage01EN").currentFrame(), 3) << "narration plays by itself";
        EXPECT_TRUE(run.runtime().touchPointMode());
    }
}

} // namespace
