// The arrow hint over every page's reward: while it plays and once it rests, no art is drawn
// over its centre. Each story is played through in one run, each page's task done the way a
// child does it (the story harnesses), and the point is looked up as the headless `print X Y`
// does.
#include "tests/stories/StoryTasks.h"

#include "frontend/headless/ScriptTargets.h"
#include "stories/story2/Snowflake.h"

#include <array>
#include <functional>
#include <string>

namespace {

// The arrow hint plays 15 frames from its label and rests on the last.
constexpr int hintFrames = 15;

template <class App>
struct PageCase {
    std::function<void(App&)> task;
    // Clips that the page's code places above everything on purpose, once the task is done.
    std::function<bool(const rt::Clip&)> keptAbove = [](const rt::Clip&) { return false; };
};

bool isSnowflake(const rt::Clip& clip) {
    return dynamic_cast<const Snowflake*>(&clip) != nullptr;
}

// What is drawn at the hint's centre on each frame from the first that shows the hint until it
// rests: the hint itself (or a part of it), or a clip the page keeps above it on purpose.
template <class App>
void expectHintOnTopAtEveryReward(int story, const std::array<PageCase<App>, 6>& pages) {
    App app;
    for (int number = 1; number <= 6; ++number) {
        SCOPED_TRACE("story " + std::to_string(story) + " page " + std::to_string(number));
        ASSERT_EQ(app.story().currentFrame(), number);
        const auto& c = pages[number - 1];
        c.task(app);
        auto& hint = app.on(number, "next_arrow_indication");
        for (int k = 0; k < 300 && hint.currentFrame() == 1; ++k)
            app.frames(1);
        ASSERT_GT(hint.currentFrame(), 1) << "the hint never showed";
        for (int k = 0; k < hintFrames; ++k) {
            const auto centre = App::centreOf(hint);
            headless::ScriptTarget at{true, centre.x, centre.y, ""};
            const rt::Clip& drawn = headless::clipDrawnAt(app.runtime(), at, "hint", 0);
            EXPECT_TRUE(hint.contains(drawn) || c.keptAbove(drawn))
                << "hint frame " << hint.currentFrame() << ": " << drawn.path()
                << " is drawn over the hint's centre (" << centre.x << ", " << centre.y << ")";
            app.frames(1);
        }
        if (number < 6)
            app.next();
    }
}

template <class App>
std::array<PageCase<App>, 6> casesOf(const storytasks::PageTasks<App>& tasks) {
    std::array<PageCase<App>, 6> cases;
    for (std::size_t k = 0; k < tasks.size(); ++k)
        cases[k].task = tasks[k];
    return cases;
}

// Story 2's last page snows once shaken: each new flake is added on top of the page, over the
// hint too.
TEST(ArrowHint, NoArtIsDrawnOverItsCentreAtAnyPagesReward) {
    expectHintOnTopAtEveryReward<story1test::Story1>(1, casesOf(storytasks::story1()));
    auto story2 = casesOf(storytasks::story2());
    story2[5].keptAbove = isSnowflake;
    expectHintOnTopAtEveryReward<story2test::Story2>(2, story2);
    expectHintOnTopAtEveryReward<story3test::Story3>(3, casesOf(storytasks::story3()));
    expectHintOnTopAtEveryReward<story4test::Story4>(4, casesOf(storytasks::story4()));
    expectHintOnTopAtEveryReward<story5test::Story5>(5, casesOf(storytasks::story5()));
}

} // namespace
