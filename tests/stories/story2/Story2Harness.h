// The whole app in-process, opened on story 2, with a way to reach each of its pages and to do
// each page's task the way a child does it.
#pragma once

#include "tests/pages/PageHarness.h"

#include "runtime/Clip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace story2test {

inline constexpr std::array<const char*, 6> pageNames = {"page01_233", "page02_263", "page03_283",
                                                         "page04_297", "page05_315", "page06_342"};
inline constexpr std::array<const char*, 8> languages = {"FR", "EN", "DE", "ES",
                                                         "IT", "JA", "KO", "ZH"};

class Story2 : public pagetest::Run {
public:
    explicit Story2(pagetest::RunOptions options = {}) : Run(std::move(options)) {
        for (int k = 0; k < 300 && root().currentLabel() != "mainMenu"; ++k)
            frames(1);
        tap(root().child("mainMenuClip.Histoire002"));
        frames(1);
    }

    rt::Clip& story() { return root().child("histoire002Clip"); }
    rt::Clip& page(int number) { return story().child(pageNames[number - 1]); }
    template <class T>
    T& pageAs(int number) {
        return story().childAs<T>(pageNames[number - 1]);
    }
    rt::Clip& on(int number, std::string_view path) { return page(number).child(path); }

    void next() { tap(root().child("nextBtn")); }
    void previous() { tap(root().child("prevBtn")); }
    void toPage(int number) {
        while (story().currentFrame() < number)
            next();
        frames(1);
    }
    // The frame that all eight narration clips show, or -1 when they differ.
    int narrationFrame(int number) {
        const std::string stem = std::string("textePage0") + std::to_string(number);
        const int first = on(number, stem + "FR").currentFrame();
        for (auto suffix : languages)
            if (on(number, stem + suffix).currentFrame() != first)
                return -1;
        return first;
    }
    bool rewarded(int number) {
        return on(number, "starWin").currentFrame() > 1 ||
               on(number, "next_arrow_indication").currentFrame() > 1;
    }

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
