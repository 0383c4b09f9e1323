// Each page's task of the five stories, done the way a child does it (the story harnesses), as
// one table per story for the tests that play every story through in one run.
#pragma once

#include "tests/stories/story1/Story1Harness.h"
#include "tests/stories/story2/Story2Harness.h"
#include "tests/stories/story3/Story3Harness.h"
#include "tests/stories/story4/Story4Harness.h"
#include "tests/stories/story5/Story5Harness.h"

#include <array>
#include <functional>

namespace storytasks {

template <class App>
using PageTasks = std::array<std::function<void(App&)>, 6>;

inline PageTasks<story1test::Story1> story1() {
    namespace s1 = story1test;
    return {s1::slideTreeHome,
            [](s1::Story1& a) {
                for (int n = 1; n <= 8; ++n)
                    s1::hangBauble(a, n);
            },
            s1::untieKnots,
            [](s1::Story1& a) { s1::traceThrough(a, s1::allCheckpoints()); },
            s1::seatFriends,
            s1::switchLightsOn};
}

inline PageTasks<story2test::Story2> story2() {
    namespace s2 = story2test;
    return {s2::dressHero,
            [](s2::Story2& a) { s2::rollToGoal(a, 2); },
            [](s2::Story2& a) { s2::rollToGoal(a, 3); },
            s2::setBallOnSnowman,
            s2::decorateSnowman,
            s2::shake};
}

inline PageTasks<story3test::Story3> story3() {
    namespace s3 = story3test;
    return {s3::openDoor,    s3::layLogs,     s3::pushPigAndLetGo,
            s3::layBlankets, s3::liftCloches, s3::serveEveryone};
}

inline PageTasks<story4test::Story4> story4() {
    namespace s4 = story4test;
    return {s4::clearSnow,        s4::putLettersAway,
            s4::handOutMistletoe, [](s4::Story4& a) { s4::cutWith(a, {1, 2, 3}); },
            s4::decorateWreath,   [](s4::Story4& a) { s4::carryWreathTo(a, "zonePorte"); }};
}

inline PageTasks<story5test::Story5> story5() {
    namespace s5 = story5test;
    return {s5::setOutShoes,  [](s5::Story5& a) { s5::rubThrough(a, s5::allCheckpoints()); },
            s5::findFriends,  s5::putEveryoneToBed,
            s5::givePresents, s5::openPresents};
}

// Plays the six pages in turn: each task, its reward and what the page shows after it, then
// the next page.
template <class App>
void playThrough(App& app, const PageTasks<App>& tasks) {
    for (int number = 1; number <= 6; ++number) {
        tasks[number - 1](app);
        app.wait(5000);
        if (number < 6)
            app.next();
        app.frames(2);
    }
}

} // namespace storytasks
