// The whole app in-process, opened on story 1, with a way to reach each of its pages.
#pragma once

#include "tests/pages/PageHarness.h"

#include "pages/DropTest.h"
#include "runtime/Clip.h"

#include <array>
#include <string>
#include <vector>

namespace story1test {

inline constexpr std::array<const char*, 6> pageNames = {"page01_61",  "page02_84",  "page03_120",
                                                         "page04_147", "page05_185", "page06_211"};
inline constexpr std::array<const char*, 8> languages = {"FR", "EN", "DE", "ES",
                                                         "IT", "JA", "KO", "ZH"};

class Story1 : public pagetest::Run {
public:
    explicit Story1(pagetest::RunOptions options = {}) : Run(std::move(options)) {
        for (int k = 0; k < 300 && root().currentLabel() != "mainMenu"; ++k)
            frames(1);
        tap(root().child("mainMenuClip.Histoire001"));
        frames(1);
    }

    rt::Clip& story() { return root().child("histoire001Clip"); }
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
};

} // namespace story1test

namespace story1test {

// Each page's task done the way a child does it; the page is then waiting for its reward.
inline void slideTreeHome(Story1& app) {
    auto& tree = app.on(1, "sapinPage01");
    const auto from = app.centreOf(tree);
    app.slide(1, from, {from.x + 400, from.y});
    app.runtime().touchUp(1, from.x + 400, from.y);
}

inline void hangBauble(Story1& app, int number, int finger = 1) {
    app.carry(app.on(2, "boule" + std::to_string(number)), app.centreOf(app.on(2, "zonePage02")),
              finger);
}

inline void untieKnots(Story1& app) {
    for (int n = 1; n <= 3; ++n)
        app.down(app.on(3, "ACTnoeud" + std::to_string(n) + "Page03"), n);
    for (int n = 1; n <= 3; ++n)
        app.runtime().touchUp(n, 0, 0);
}

inline std::string checkpointName(int n) {
    return std::string(n < 10 ? "page04Collision0" : "page04Collision") + std::to_string(n);
}

// One stroke of the primary finger through the centres of checkpoints `order`, a frame apart.
inline void traceThrough(Story1& app, const std::vector<int>& order) {
    auto& rt = app.runtime();
    auto p = app.centreOf(app.on(4, checkpointName(order.front())));
    rt.touchDown(1, p.x, p.y);
    app.frames(1);
    for (int n : order) {
        p = app.centreOf(app.on(4, checkpointName(n)));
        rt.touchMove(1, p.x, p.y);
        app.frames(1);
    }
    rt.touchUp(1, p.x, p.y);
}

inline std::vector<int> allCheckpoints() {
    std::vector<int> order;
    for (int n = 1; n <= 16; ++n)
        order.push_back(n);
    return order;
}

inline void seatFriends(Story1& app) {
    app.carry(app.on(5, "ecureuilPage05"), app.centreOf(app.on(5, "zoneEcureuil")));
    app.frames(1);
    app.carry(app.on(5, "lapinPage05"), app.centreOf(app.on(5, "zoneLapin")));
}

inline void switchLightsOn(Story1& app) {
    app.tap(app.on(6, "interupteur"));
}

} // namespace story1test
