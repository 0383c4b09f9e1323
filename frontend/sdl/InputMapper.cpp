// Mapping of SDL events: which ones count, and each counted only once.
#include "InputMapper.h"

namespace frontend {

namespace {

// The mouse holds a touch id from the same pool as the fingers, under a device id no touch
// device has, so that a mouse and a touch screen used together never share an id.
constexpr std::int64_t mouseDevice = static_cast<std::int64_t>(SDL_MOUSE_TOUCHID);

InputAction touch(InputAction::Kind kind, int id, rt::Point p) {
    InputAction a;
    a.kind = kind;
    a.touchId = id;
    a.x = p.x;
    a.y = p.y;
    return a;
}

InputAction simple(InputAction::Kind kind) {
    InputAction a;
    a.kind = kind;
    return a;
}

} // namespace

void InputMapper::leaveForeground(std::vector<InputAction>& out) {
    // Focus loss, hiding and minimising come together; the app hears of it once.
    if (!foreground_)
        return;
    foreground_ = false;
    out.push_back(simple(InputAction::Kind::Deactivate));
}

void InputMapper::mapWindowEvent(const SDL_WindowEvent& e, std::vector<InputAction>& out) {
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        leaveForeground(out);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        foreground_ = true;
        break;
    case SDL_WINDOWEVENT_CLOSE:
        out.push_back(simple(InputAction::Kind::Quit));
        break;
    default:
        break;
    }
}

void InputMapper::map(const SDL_Event& event, std::vector<InputAction>& out) {
    using K = InputAction::Kind;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Mouse events made from touches would repeat the finger events.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
            mouseTouch_)
            return;
        mouseTouch_ = touches_.down(mouseDevice, 0);
        out.push_back(
            touch(K::TouchDown, *mouseTouch_, view_.toStage(event.button.x, event.button.y)));
        return;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseTouch_)
            return;
        out.push_back(
            touch(K::TouchMove, *mouseTouch_, view_.toStage(event.motion.x, event.motion.y)));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
            !mouseTouch_)
            return;
        touches_.up(mouseDevice, 0);
        out.push_back(
            touch(K::TouchUp, *mouseTouch_, view_.toStage(event.button.x, event.button.y)));
        mouseTouch_.reset();
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& f = event.tfinger;
        // Finger events that SDL makes from the mouse would repeat the mouse events.
        if (f.touchId == SDL_MOUSE_TOUCHID)
            return;
        rt::Point p = view_.fractionToStage(f.x, f.y);
        if (event.type == SDL_FINGERDOWN) {
            if (touches_.find(f.touchId, f.fingerId))
                return;
            out.push_back(touch(K::TouchDown, touches_.down(f.touchId, f.fingerId), p));
        } else if (event.type == SDL_FINGERMOTION) {
            if (auto id = touches_.find(f.touchId, f.fingerId))
                out.push_back(touch(K::TouchMove, *id, p));
        } else if (auto id = touches_.up(f.touchId, f.fingerId)) {
            out.push_back(touch(K::TouchUp, *id, p));
        }
        return;
    }
    case SDL_KEYDOWN:
        if (event.key.repeat)
            return;
        if (event.key.keysym.scancode == SDL_SCANCODE_AC_BACK ||
            event.key.keysym.sym == SDLK_AC_BACK || event.key.keysym.sym == SDLK_ESCAPE) {
            InputAction a = simple(K::Back);
            a.keyCode = event.key.keysym.sym;
            out.push_back(a);
        } else if (event.key.keysym.sym == SDLK_s) {
            out.push_back(simple(K::Shake));
        }
        return;
    case SDL_SENSORUPDATE:
        if (accelerometer_ && event.sensor.which == *accelerometer_) {
            InputAction a = simple(K::Accelerometer);
            a.x = event.sensor.data[0] / SDL_STANDARD_GRAVITY;
            a.y = event.sensor.data[1] / SDL_STANDARD_GRAVITY;
            a.z = event.sensor.data[2] / SDL_STANDARD_GRAVITY;
            out.push_back(a);
        }
        return;
    case SDL_APP_WILLENTERBACKGROUND:
        leaveForeground(out);
        return;
    case SDL_APP_DIDENTERFOREGROUND:
        foreground_ = true;
        return;
    case SDL_WINDOWEVENT:
        mapWindowEvent(event.window, out);
        return;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        out.push_back(simple(K::Quit));
        return;
    default:
        return;
    }
}

} // namespace frontend
