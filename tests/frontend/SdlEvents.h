// SDL events made by hand for the window tests: mouse, finger, key and window events with only
// the fields the window reads set.
#pragma once

#include <SDL.h>

namespace sdltest {

// The default is the left button of an ordinary mouse. Give SDL_TOUCH_MOUSEID as the last argument
// for an event of the kind that SDL makes from a touch.
inline SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                             Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

inline SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// Unlike the mouse helpers, which take window points, this one takes fractions of the window from
// 0 to 1, as SDL reports fingers. The device and the finger's number together tell one finger from
// another.
inline SDL_Event finger(Uint32 type, SDL_FingerID id, float fx, float fy, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = fx;
    e.tfinger.y = fy;
    return e;
}

// A repeat other than 0 marks the events that a held key goes on sending.
inline SDL_Event key(SDL_Keycode sym, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN,
                     Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat;
    return e;
}

inline SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

inline SDL_Event plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

} // namespace sdltest
