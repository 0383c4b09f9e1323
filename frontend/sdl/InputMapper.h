// Turns SDL events into what the runtime is told: touches in stage coordinates, the back key,
// the background notice, accelerometer readings, the shake key and the end of the app.
#pragma once

#include "StageView.h"
#include "TouchIds.h"

#include <SDL.h>

#include <optional>
#include <vector>

namespace frontend {

struct InputAction {
    enum class Kind { TouchDown, TouchMove, TouchUp, Back, Deactivate, Accelerometer, Shake, Quit };
    Kind kind{};
    int touchId = 0;     // touches
    double x = 0, y = 0; // touches: stage coordinates; accelerometer: g
    double z = 0;        // accelerometer: g
    int keyCode = 0;     // back key: the SDL key code

    bool operator==(const InputAction&) const = default;
};

class InputMapper {
public:
    // The stage's place in the window (in window points, as mouse positions are given).
    void setView(const StageView& view) { view_ = view; }
    const StageView& view() const { return view_; }
    // The instance id of the accelerometer that was opened, if any.
    void setAccelerometer(std::optional<SDL_SensorID> id) { accelerometer_ = id; }

    void map(const SDL_Event& event, std::vector<InputAction>& out);

private:
    void mapWindowEvent(const SDL_WindowEvent& e, std::vector<InputAction>& out);
    void leaveForeground(std::vector<InputAction>& out);

    StageView view_;
    TouchIds touches_;
    std::optional<int> mouseTouch_; // the touch id the left button holds while pressed
    std::optional<SDL_SensorID> accelerometer_;
    bool foreground_ = true;
};

} // namespace frontend
