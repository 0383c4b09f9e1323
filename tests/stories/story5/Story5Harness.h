// The whole app in-process, opened on story 5, with a way to reach each of its pages and the
// child's way of doing each page's task.
#pragma once

#include "tests/pages/StoryRun.h"

#include "runtime/Clip.h"
#include "runtime/Shape.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace story5test {

inline constexpr std::array<const char*, 6> pageNames = {"page01_691", "page02_726", "page03_759",
                                                         "page04_776", "page05_793", "page06_827"};
using pagetest::languages;

class Story5 : public pagetest::StoryRun {
public:
    explicit Story5(pagetest::RunOptions options = {})
        : StoryRun(5, pageNames, std::move(options)) {}
    // Puts `object` so that its box starts `gap` pixels right of `target`'s box (a negative gap
    // overlaps by that much), level with it.
    void placeRightOf(rt::DisplayObject& object, const rt::DisplayObject& target, double gap) {
        const auto box = *object.bounds();
        const auto goal = *target.bounds();
        object.setPosition(object.x() + goal.x + goal.width + gap - box.x,
                           object.y() + goal.y - box.y);
    }
    // Puts `object` so that its box ends `gap` pixels left of `target`'s box, level with it.
    void placeLeftOf(rt::DisplayObject& object, const rt::DisplayObject& target, double gap) {
        const auto box = *object.bounds();
        const auto goal = *target.bounds();
        object.setPosition(object.x() + goal.x - gap - box.width - box.x,
                           object.y() + goal.y - box.y);
    }
    // A point by the object's top-left corner: a finger there barely moves the object when the
    // held scale (about the origin) enlarges it, so the object lifts where it lay.
    rt::Point cornerOf(const rt::DisplayObject& object) {
        const auto box = *object.bounds();
        return {box.x + 1, box.y + 1};
    }
};

// Run options where the named sounds last their own length (ms) and the others 1000 ms.
inline pagetest::RunOptions soundLengths(std::map<std::string, std::int64_t> lengthsMs,
                                         std::string language = "en") {
    pagetest::RunOptions options;
    options.lengthsMs = std::move(lengthsMs);
    options.language = std::move(language);
    return options;
}

inline std::string colision(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "colision%02d", n);
    return name;
}

// Every disc painted into a tracing page's mask, fill by fill.
inline int discCount(const rt::Shape& mask) {
    int count = 0;
    for (const auto& fill : mask.graphics().fills())
        count += static_cast<int>(fill.circles.size());
    return count;
}

// One stroke of the primary finger through the centres of checkpoints `order`, a frame apart.
inline void rubThrough(Story5& app, const std::vector<int>& order) {
    std::vector<std::string> names;
    for (int n : order)
        names.push_back(colision(n));
    app.strokeThrough(2, names);
}

inline std::vector<int> allCheckpoints() {
    return {1, 2, 3, 4, 5, 6, 7, 8, 9};
}

inline void setOutShoes(Story5& app) {
    for (const char* shoe : {"soulierJaune", "soulierMarron", "soulierRouge"})
        app.carry(app.on(1, shoe), app.centreOf(app.on(1, "zonePage01")));
}

inline void findFriends(Story5& app) {
    for (const char* hotspot : {"ACTzorviPage03", "ACTlapinPage03", "ACTcochonPage03"})
        app.tap(app.on(3, hotspot));
}

// Three touches on the hero, each once his hotspot is back (his sound lasts 1000 ms here).
inline void putEveryoneToBed(Story5& app) {
    for (int k = 0; k < 3; ++k) {
        app.tap(app.on(4, "ACTzorviPage04"));
        if (k < 2)
            app.wait(1010);
    }
}

inline void givePresents(Story5& app) {
    app.carry(app.on(5, "cadeauLapin"), app.centreOf(app.on(5, "zoneLapinPage05")));
    app.carry(app.on(5, "cadeauCochon"), app.centreOf(app.on(5, "zoneCochonPage05")));
    app.carry(app.on(5, "cadeauZorvi"), app.centreOf(app.on(5, "zoneZorviPage05")));
}

inline void openPresents(Story5& app) {
    for (const char* present : {"cadeauZorviPage06", "cadeauLapinPage06", "cadeauCochonPage06"})
        app.tap(app.on(6, present));
}

} // namespace story5test
