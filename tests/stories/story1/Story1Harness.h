// The whole app in-process, opened on story 1, with a way to reach each of its pages.
#pragma once

#include "tests/pages/StoryRun.h"

#include "pages/DropTest.h"
#include "runtime/Clip.h"

#include <array>
#include <string>
#include <vector>

namespace story1test {

inline constexpr std::array<const char*, 6> pageNames = {"page01_61",  "page02_84",  "page03_120",
                                                         "page04_147", "page05_185", "page06_211"};

class Story1 : public pagetest::StoryRun {
public:
    explicit Story1(pagetest::RunOptions options = {})
        : StoryRun(1, pageNames, std::move(options)) {}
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
    std::vector<std::string> names;
    for (int n : order)
        names.push_back(checkpointName(n));
    app.strokeThrough(4, names);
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
