// The whole app in-process, opened on story 3, with a way to reach each of its pages and each
// page's task done the way a child does it.
#pragma once

#include "tests/pages/StoryRun.h"

#include "runtime/Clip.h"

#include <array>
#include <string>
#include <string_view>

namespace story3test {

inline constexpr std::array<const char*, 6> pageNames = {"page01_358", "page02_382", "page03_406",
                                                         "page04_422", "page05_446", "page06_468"};
using pagetest::languages;

class Story3 : public pagetest::StoryRun {
public:
    explicit Story3(pagetest::RunOptions options = {})
        : StoryRun(3, pageNames, std::move(options)) {}
    // A finger down and up at a point of the stage, between two frames.
    void tapAt(rt::Point p, int finger = 1) {
        runtime().touchDown(finger, p.x, p.y);
        runtime().touchUp(finger, p.x, p.y);
    }
};

inline void openDoor(Story3& app) {
    app.tap(app.on(1, "porte"));
}

inline void layLog(Story3& app, int number, int finger = 1) {
    app.carry(app.on(2, "buche0" + std::to_string(number)), app.centreOf(app.on(2, "zonePage02")),
              finger);
}

inline void layLogs(Story3& app) {
    for (int n = 1; n <= 3; ++n)
        layLog(app, n);
}

// Slides the pig from its place to the right end of its line and keeps the finger down.
inline void pushPigToTheFire(Story3& app, int finger = 1) {
    const auto from = app.centreOf(app.on(3, "cochonPage03"));
    app.slide(finger, from, {from.x + 600, from.y});
}

inline void pushPigAndLetGo(Story3& app) {
    pushPigToTheFire(app);
    const auto at = app.centreOf(app.on(3, "cochonPage03"));
    app.runtime().touchUp(1, at.x, at.y);
}

inline void layBlanket(Story3& app, const char* name) {
    app.carry(app.on(4, name), app.centreOf(app.on(4, "ACTcouvertureViolette")));
}

inline void layBlankets(Story3& app) {
    for (auto name : {"couvertureRouge", "couvertureViolette", "couvertureVerte"}) {
        layBlanket(app, name);
        app.frames(1);
    }
}

inline void liftCloches(Story3& app) {
    for (auto name : {"cloche01", "cloche02", "cloche03"})
        app.tap(app.on(5, name));
}

inline void serve(Story3& app, const char* item, const char* zone, int finger = 1) {
    app.carry(app.on(6, item), app.centreOf(app.on(6, zone)), finger);
    app.frames(1);
}

inline void serveEveryone(Story3& app) {
    serve(app, "bol01", "zoneZorvi");
    serve(app, "muffin01", "zoneZorvi");
    serve(app, "bol02", "zoneCochon");
    serve(app, "muffin02", "zoneCochon");
}

} // namespace story3test
