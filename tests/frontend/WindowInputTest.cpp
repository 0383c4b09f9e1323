// The window's input mapping: which SDL events reach the app, as what, in stage coordinates,
// and each only once; touch ids; the stage's place in the window; the shake key's readings.
#include "frontend/sdl/InputMapper.h"
#include "frontend/sdl/ShakeBurst.h"
#include "frontend/sdl/StageView.h"
#include "frontend/sdl/TouchIds.h"
#include "tests/frontend/SdlEvents.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using frontend::InputAction;
using K = InputAction::Kind;

using namespace sdltest;

// Turns the actions into one line of text, so that a test compares a sequence with a plain string.
// Only touches carry an id and a position, and only accelerometer readings carry three values; the
// other kinds are a bare word.
std::string describe(const std::vector<InputAction>& actions) {
    std::ostringstream s;
    for (const auto& a : actions) {
        switch (a.kind) {
        case K::TouchDown:
            s << "down ";
            break;
        case K::TouchMove:
            s << "move ";
            break;
        case K::TouchUp:
            s << "up ";
            break;
        case K::Back:
            s << "back ";
            break;
        case K::Deactivate:
            s << "deactivate ";
            break;
        case K::Accelerometer:
            s << "accel ";
            break;
        case K::Shake:
            s << "shake ";
            break;
        case K::Quit:
            s << "quit ";
            break;
        }
        if (a.kind == K::TouchDown || a.kind == K::TouchMove || a.kind == K::TouchUp)
            s << a.touchId << " " << a.x << "," << a.y << " ";
        if (a.kind == K::Accelerometer)
            s << a.x << "," << a.y << "," << a.z << " ";
    }
    std::string out = s.str();
    // Each action ends with a space, so the last one is removed. Without actions there is nothing
    // to remove, and pop_back on an empty string is undefined.
    if (!out.empty())
        out.pop_back();
    return out;
}

// A 1280 × 800 stage stretched over a 640 × 400 window: every window point is doubled.
frontend::InputMapper halfSizeWindow() {
    frontend::InputMapper m;
    // The stage's size comes first, then the window's. With the factor 2 in both directions a
    // coordinate that was not converted shows at once.
    m.setView({1280, 800, 640, 400, rt::ScaleMode::ExactFit});
    return m;
}

// The mapper is taken by reference because it remembers pressed buttons and fingers between
// events. One event may add no action at all, so the results are gathered over the whole sequence.
std::string mapAll(frontend::InputMapper& m, const std::vector<SDL_Event>& events) {
    std::vector<InputAction> out;
    for (const auto& e : events)
        m.map(e, out);
    return describe(out);
}

TEST(WindowInput, EventSequencesBecomeRuntimeInput) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        const char* want;
    };
    // Mouse points are doubled, so 100,50 becomes 200,100. Fingers are fractions of the stage, so
    // 0.5,0.25 becomes 640,200. In the foreground case, focus is lost, regained and lost again,
    // which gives two notices; the background event that follows gives none, as no return came
    // between. The return after it arms the third.
    const Case cases[] = {
        {"the left button is finger 1, in stage coordinates",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), mouseMotion(110, 60),
          mouseButton(SDL_MOUSEBUTTONUP, 120, 70)},
         "down 1 200,100 move 1 220,120 up 1 240,140"},
        {"moves without a pressed button are not touches",
         {mouseMotion(10, 10), mouseButton(SDL_MOUSEBUTTONUP, 10, 10)},
         ""},
        {"the right button does nothing",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), mouseMotion(20, 20)},
         ""},
        {"mouse events that SDL made from touches are ignored",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          mouseMotion(20, 20, SDL_TOUCH_MOUSEID),
          mouseButton(SDL_MOUSEBUTTONUP, 20, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
         ""},
        {"finger events that SDL made from the mouse are ignored",
         {finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
         ""},
        {"fingers get small ids, positions are fractions of the window",
         {finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 42, 0.25f, 0.5f),
          finger(SDL_FINGERMOTION, 42, 0.5f, 0.5f), finger(SDL_FINGERUP, 9001, 0.5f, 0.25f),
          finger(SDL_FINGERUP, 42, 0.5f, 0.5f)},
         "down 1 640,200 down 2 320,400 move 2 640,400 up 1 640,200 up 2 640,400"},
        {"a freed id is given to the next finger",
         {finger(SDL_FINGERDOWN, 5, 0, 0), finger(SDL_FINGERDOWN, 6, 0, 0),
          finger(SDL_FINGERUP, 5, 0, 0), finger(SDL_FINGERDOWN, 8, 0, 0)},
         "down 1 0,0 down 2 0,0 up 1 0,0 down 1 0,0"},
        {"moves and lifts of unknown fingers are dropped",
         {finger(SDL_FINGERMOTION, 3, 0, 0), finger(SDL_FINGERUP, 3, 0, 0)},
         ""},
        {"mouse and finger held together never share an id",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0), finger(SDL_FINGERDOWN, 1, 0, 0)},
         "down 1 0,0 down 2 0,0"},
        {"the back key and Escape are the back key, repeats are not",
         {key(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK), key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE),
          key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 1), key(SDLK_a, SDL_SCANCODE_A)},
         "back back"},
        {"the S key shakes", {key(SDLK_s, SDL_SCANCODE_S)}, "shake"},
        {"minimising gives one background notice, not one per window event",
         {windowEvent(SDL_WINDOWEVENT_HIDDEN), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
          windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
         "deactivate"},
        {"each return to the foreground arms the notice again",
         {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
          windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), plain(SDL_APP_WILLENTERBACKGROUND),
          plain(SDL_APP_DIDENTERFOREGROUND), plain(SDL_APP_WILLENTERBACKGROUND)},
         "deactivate deactivate deactivate"},
        {"closing the window ends the app", {windowEvent(SDL_WINDOWEVENT_CLOSE)}, "quit"},
        {"quitting ends the app", {plain(SDL_QUIT)}, "quit"},
    };
    for (const Case& c : cases) {
        // A new mapper for each case, since a button or finger left down by one would change the
        // ids in the next.
        auto m = halfSizeWindow();
        EXPECT_EQ(mapAll(m, c.events), c.want) << c.what;
    }
}

TEST(WindowInput, AccelerometerReadingsArriveInG) {
    frontend::InputMapper m;
    SDL_Event e{};
    e.type = SDL_SENSORUPDATE;
    e.sensor.which = 3;
    // SDL reports acceleration in m/s², and the app wants multiples of gravity, so these values
    // must arrive as 1, -2 and 0.
    e.sensor.data[0] = SDL_STANDARD_GRAVITY;
    e.sensor.data[1] = -2 * SDL_STANDARD_GRAVITY;
    e.sensor.data[2] = 0;
    EXPECT_EQ(mapAll(m, {e}), "") << "no sensor was opened: readings are not the app's";
    // From here on only readings that carry this sensor's id are let through; the same event gave
    // nothing before.
    m.setAccelerometer(3);
    EXPECT_EQ(mapAll(m, {e}), "accel 1,-2,0");
    e.sensor.which = 4;
    EXPECT_EQ(mapAll(m, {e}), "") << "a reading of another sensor (a gyroscope) was taken";
}

TEST(WindowStageView, WindowPointsMapBackToTheStage) {
    struct Case {
        rt::ScaleMode mode;
        int windowW, windowH;
        double wx, wy;
        double sx, sy;
        const char* what;
    };
    // In ExactFit each axis has a factor of its own: in a 640 by 1600 window, x 320 becomes 320 *
    // 1280 / 640 = 640 and y 1600 becomes 800. In NoScale the stage is centred: a 1480 by 1000
    // window leaves (1480 - 1280) / 2 = 100 at the sides and 100 above, which is taken off each
    // point.
    const Case cases[] = {
        {rt::ScaleMode::ExactFit, 1280, 800, 640, 400, 640, 400, "same size"},
        {rt::ScaleMode::ExactFit, 2560, 800, 2560, 400, 1280, 400, "stretched in width only"},
        {rt::ScaleMode::ExactFit, 640, 1600, 320, 1600, 640, 800, "squeezed and stretched"},
        {rt::ScaleMode::NoScale, 1480, 1000, 100, 100, 0, 0, "not scaled: centred"},
        {rt::ScaleMode::NoScale, 1480, 1000, 1380, 900, 1280, 800, "not scaled: far corner"},
        {rt::ScaleMode::ExactFit, 0, 0, 10, 10, 0, 0, "a window of no size divides nothing"},
    };
    for (const Case& c : cases) {
        frontend::StageView view{1280, 800, c.windowW, c.windowH, c.mode};
        rt::Point p = view.toStage(c.wx, c.wy);
        EXPECT_DOUBLE_EQ(p.x, c.sx) << c.what;
        EXPECT_DOUBLE_EQ(p.y, c.sy) << c.what;
    }
    // The factors differ here, 1000 / 1280 across and 500 / 800 down, so a view that kept the
    // stage's proportions would fail one of the checks.
    frontend::StageView fit{1280, 800, 1000, 500, rt::ScaleMode::ExactFit};
    rt::Rect d = fit.destination();
    EXPECT_EQ(d.width, 1000) << "the stage fills the window's width";
    EXPECT_EQ(d.height, 500) << "and its height, separately";
}

TEST(WindowTouchIds, IdsStayWithTheirFingers) {
    frontend::TouchIds ids;
    // The first argument is the device and the second the finger on it. Both form the key, and the
    // result is the lowest id that is free, counted from 1.
    EXPECT_EQ(ids.down(1, 100), 1);
    EXPECT_EQ(ids.down(1, 100), 1) << "a finger down twice keeps its id";
    EXPECT_EQ(ids.down(2, 100), 2) << "same finger number on another device is another finger";
    EXPECT_EQ(ids.up(1, 100), 1);
    EXPECT_EQ(ids.up(1, 100), std::nullopt) << "a lifted finger is not down any more";
    // Looking up a finger leaves it down, and the other finger's lift has not changed its id.
    EXPECT_EQ(ids.find(2, 100), 2);
    EXPECT_TRUE(ids.anyDown());
}

TEST(WindowShakeKey, BurstGivesABaselineThenAlternatingJoltsAtSixtyHertz) {
    frontend::ShakeBurst burst;
    std::vector<frontend::AccelReading> got;
    // The time is far past anything due, but no burst was started, so nothing is added.
    burst.takeDue(10'000'000, got);
    EXPECT_TRUE(got.empty()) << "readings before the key was pressed";

    burst.start(1'000'000);
    burst.takeDue(1'000'000, got);
    ASSERT_EQ(got.size(), 1u) << "the first reading comes at once";
    EXPECT_EQ(got[0].x, 0) << "the first reading is at rest: a listener's baseline";
    // Readings are due every 1000000 / 60 us after the start. The second falls at 1016666 and the
    // third at 1033333, so at 1020000 just one more is due.
    burst.takeDue(1'020'000, got);
    ASSERT_EQ(got.size(), 2u) << "one reading per 1/60 s";
    EXPECT_EQ(got[1].atUs, 1'016'666);
    EXPECT_EQ(got[1].x, 2.5);
    // A late call hands over all 28 readings still due, each with its own time and not the time of
    // the call. A slow frame thus loses none of them.
    burst.takeDue(5'000'000, got);
    ASSERT_EQ(got.size(), 30u) << "half a second of readings";
    EXPECT_EQ(got[2].x, -2.5);
    EXPECT_EQ(got.back().x, 0) << "the device settles at the end";
    // Every later reading must have a later time, no sideways pull in y and a steady 1 g in z, so
    // the shake is in x alone.
    for (std::size_t i = 1; i < got.size(); ++i) {
        EXPECT_GT(got[i].atUs, got[i - 1].atUs) << "readings out of time order";
        EXPECT_EQ(got[i].y, 0);
        EXPECT_EQ(got[i].z, 1);
    }
    // The 30th reading comes 29 steps after the start, at about 1483333, so the burst ends within
    // half a second. Once the last one is taken the burst no longer counts as running.
    EXPECT_LT(got.back().atUs, 1'500'000);
    EXPECT_FALSE(burst.running());
}

} // namespace
