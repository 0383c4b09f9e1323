// The whole app in-process, opened on story 4 (the wreath), with ways to reach its pages and
// to do each page's task the way a child does it.
#pragma once

#include "tests/pages/StoryRun.h"

#include "runtime/Clip.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace story4test {

inline constexpr std::array<const char*, 6> pageNames = {"page01_496", "page02_531", "page03_563",
                                                         "page04_589", "page05_624", "page06_652"};

class Story4 : public pagetest::StoryRun {
public:
    explicit Story4(pagetest::RunOptions options = {})
        : StoryRun(4, pageNames, std::move(options)) {}
    // The names among `names` whose clip on page `number` is shown.
    std::vector<std::string> shown(int number, const std::vector<std::string>& names) {
        std::vector<std::string> out;
        for (const auto& name : names)
            if (on(number, name).visible())
                out.push_back(name);
        return out;
    }
    // A finger goes down on the object's centre and carries it until that centre is at `to`;
    // the finger stays down.
    void hold(const rt::DisplayObject& object, rt::Point to, int finger = 1) {
        slide(finger, centreOf(object), to);
    }
};

// Run options where the sounds `lengths` last as long as given (ms), the others 1000 ms.
inline pagetest::RunOptions withSoundLengths(std::map<std::string, std::int64_t> lengths) {
    pagetest::RunOptions options;
    options.lengthsMs = std::move(lengths);
    return options;
}

// Each page's task done the way a child does it; the page is then waiting for its reward.
inline void clearSnow(Story4& app) {
    for (int k = 0; k < 3; ++k)
        app.tap(app.on(1, "ACTsolNeigePage01"));
}

inline void putLetterAway(Story4& app, int number, int finger = 1) {
    app.carry(app.on(2, "lettre0" + std::to_string(number)), app.centreOf(app.on(2, "zonePage02")),
              finger);
}

inline void putLettersAway(Story4& app) {
    for (int n = 1; n <= 4; ++n)
        putLetterAway(app, n);
}

inline void handOut(Story4& app, const char* sprig, const char* zone) {
    app.carry(app.on(3, sprig), app.centreOf(app.on(3, zone)));
}

inline void handOutMistletoe(Story4& app) {
    handOut(app, "gui01", "zoneZorviPage03");
    handOut(app, "gui02", "zoneEcureuilPage03");
}

// The shears carried over the cut zones `zones` (1 to 3) in turn, each reached from straight
// below the bush so that no other zone is crossed, then let go below the bush.
inline void cutWith(Story4& app, std::initializer_list<int> zones) {
    constexpr double below = 620;
    auto at = app.centreOf(app.on(4, "secateur"));
    app.runtime().touchDown(1, at.x, at.y);
    for (int n : zones) {
        const auto zone = app.centreOf(app.on(4, "zone0" + std::to_string(n) + "Page04"));
        app.moveTo(1, at, {zone.x, below}, 4);
        app.moveTo(1, {zone.x, below}, zone, 4);
        app.moveTo(1, zone, {zone.x, below}, 4);
        at = {zone.x, below};
    }
    app.runtime().touchUp(1, at.x, at.y);
}

inline void decorate(Story4& app, const char* decoration) {
    app.carry(app.on(5, decoration), app.centreOf(app.on(5, "zonePage05")));
}

inline void decorateWreath(Story4& app) {
    for (auto d : {"guiPage05", "gingermanPage05", "pommeDePinPage05", "houxPage05"})
        decorate(app, d);
}

inline void carryWreathTo(Story4& app, const char* zone) {
    app.carry(app.on(6, "couronnePage06"), app.centreOf(app.on(6, zone)));
}

} // namespace story4test
