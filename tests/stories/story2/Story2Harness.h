// The whole app in-process, opened on story 2, with a way to reach each of its pages and to do
// each page's task the way a child does it.
#pragma once

#include "tests/pages/StoryRun.h"

#include "runtime/Clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace story2test {

inline constexpr std::array<const char*, 6> pageNames = {"page01_233", "page02_263", "page03_283",
                                                         "page04_297", "page05_315", "page06_342"};

class Story2 : public pagetest::StoryRun {
public:
    explicit Story2(pagetest::RunOptions options = {})
        : StoryRun(2, pageNames, std::move(options)) {}

    // Rolling pages: a finger already on the ball moves in small steps, a frame apart, until the
    // ball stands at `x` (or cannot go further). The finger stays down.
    void rollTo(int number, int finger, rt::Point& at, double x) {
        auto& ball = on(number, "boule");
        for (int k = 0; k < 400 && std::abs(ball.x() - x) > 1e-9; ++k) {
            const double before = ball.x();
            at.x += std::clamp(x - ball.x(), -10.0, 10.0);
            runtime().touchMove(finger, at.x, at.y);
            frames(1);
            if (k > 0 && ball.x() == before)
                break; // held by the end of the track
        }
    }
    // Puts a finger on the ball's centre; returns where it is.
    rt::Point touchBall(int number, int finger = 1) {
        auto at = centreOf(on(number, "boule"));
        runtime().touchDown(finger, at.x, at.y);
        return at;
    }
    // Lifts the finger that stands at `at`.
    void lift(int finger, rt::Point at) { runtime().touchUp(finger, at.x, at.y); }
};

// Each page's task done the way a child does it; the page is then waiting for its reward.
inline void dressHero(Story2& app) {
    for (auto garment : {"gants", "echarppe", "chaussures", "bonnet"})
        app.carry(app.on(1, garment), app.centreOf(app.on(1, "ACTbonnet")));
}

inline void rollToGoal(Story2& app, int number) {
    auto at = app.touchBall(number);
    app.frames(1);
    app.rollTo(number, 1, at, number == 2 ? 900 : 200);
    app.lift(1, at);
}

inline void setBallOnSnowman(Story2& app) {
    app.carry(app.on(4, "boule"), app.centreOf(app.on(4, "zonePage04")));
}

inline void decorateSnowman(Story2& app) {
    for (auto item : {"chapeau", "noisettes", "carotte", "balais"})
        app.carry(app.on(5, item), app.centreOf(app.on(5, "ACTbalais")));
}

// A level device, then a jolt along x.
inline void shake(Story2& app) {
    app.runtime().accelerometerReading(0, 0, -1);
    app.runtime().accelerometerReading(0.5, 0, -1);
}

} // namespace story2test
