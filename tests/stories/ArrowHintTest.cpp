// The arrow hint over every page's reward: while it plays and once it rests, no art is drawn
// over its centre. Each story is played through in one run, each page's task done the way a
// child does it (the story harnesses), and the point is looked up as the headless `print X Y`
// does.
#include "tests/stories/story1/Story1Harness.h"
#include "tests/stories/story2/Story2Harness.h"
#include "tests/stories/story3/Story3Harness.h"
#include "tests/stories/story4/Story4Harness.h"
#include "tests/stories/story5/Story5Harness.h"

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

// Story 2's last page snows once shaken: each new flake is added on top of the page, over the
// hint too.
TEST(ArrowHint, NoArtIsDrawnOverItsCentreAtAnyPagesReward) {
    namespace s1 = story1test;
    namespace s2 = story2test;
    namespace s3 = story3test;
    namespace s4 = story4test;
    namespace s5 = story5test;
    expectHintOnTopAtEveryReward<s1::Story1>(
        1, {{
               {s1::slideTreeHome},
               {[](s1::Story1& a) {
                   for (int n = 1; n <= 8; ++n)
                       s1::hangBauble(a, n);
               }},
               {s1::untieKnots},
               {[](s1::Story1& a) { s1::traceThrough(a, s1::allCheckpoints()); }},
               {s1::seatFriends},
               {s1::switchLightsOn},
           }});
    expectHintOnTopAtEveryReward<s2::Story2>(2, {{
                                                    {s2::dressHero},
                                                    {[](s2::Story2& a) { s2::rollToGoal(a, 2); }},
                                                    {[](s2::Story2& a) { s2::rollToGoal(a, 3); }},
                                                    {s2::setBallOnSnowman},
                                                    {s2::decorateSnowman},
                                                    {s2::shake, isSnowflake},
                                                }});
    expectHintOnTopAtEveryReward<s3::Story3>(3, {{
                                                    {s3::openDoor},
                                                    {s3::layLogs},
                                                    {s3::pushPigAndLetGo},
                                                    {s3::layBlankets},
                                                    {s3::liftCloches},
                                                    {s3::serveEveryone},
                                                }});
    expectHintOnTopAtEveryReward<s4::Story4>(
        4, {{
               {s4::clearSnow},
               {s4::putLettersAway},
               {s4::handOutMistletoe},
               {[](s4::Story4& a) {
                   s4::cutWith(a, {1, 2, 3});
               }},
               {s4::decorateWreath},
               {[](s4::Story4& a) { s4::carryWreathTo(a, "zonePorte"); }},
           }});
    expectHintOnTopAtEveryReward<s5::Story5>(
        5, {{
               {s5::setOutShoes},
               {[](s5::Story5& a) { s5::rubThrough(a, s5::allCheckpoints()); }},
               {s5::findFriends},
               {s5::putEveryoneToBed},
               {s5::givePresents},
               {s5::openPresents},
           }});
}

} // namespace
