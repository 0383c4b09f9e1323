// One windowed run: the SDL window and its texture, the runtime on the real clock, and the loop
// that feeds it input, advances it and shows each displayed frame.
#pragma once

#include "InputMapper.h"
#include "ShakeBurst.h"
#include "frontend/Options.h"
#include "frontend/common/TraceFile.h"
#include "frontend/headless/Script.h"
#include "frontend/headless/StreamTrace.h"
#include "frontend/render/Renderer.h"
#include "runtime/Runtime.h"

#include <SDL.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace frontend {

struct WindowConfig {
    Options options;
    std::filesystem::path sceneFile;
    // Microseconds since the start of the run; the steady clock when unset (benchmarks pass
    // their own to show a frame at every step).
    std::function<std::int64_t()> clock;
    // The sound device; the real mixer when unset (tests pass one with fixed lengths).
    std::function<std::unique_ptr<rt::AudioBackend>()> audio;
    // A script to carry out in real time; the run ends with it (as a headless run does).
    std::optional<headless::Script> script;
};

// SDL could not give a window, renderer or texture.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class WindowApp {
public:
    // Opens the window and starts the scene. Throws WindowError, rt::SceneError, or
    // std::runtime_error for a trace file that cannot be written.
    explicit WindowApp(WindowConfig config);
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    // One pass: SDL events, the runtime advanced to now, input delivered, and the new picture
    // drawn and shown when a frame was displayed and the stage changed (the last one shown
    // again when the window asks for it). False once the app has ended or the window was closed.
    bool step() { return stepUpTo(INT64_MAX); }
    // The same, with the runtime's clock held back to `limitUs` (a script's wait ends there).
    bool stepUpTo(std::int64_t limitUs);
    // Sleeps until the next frame or reading is due (at the latest `limitUs`), or an event
    // arrives.
    void waitForWork(std::int64_t limitUs = INT64_MAX);
    // Until the app ends, the window is closed or the script is done; returns the exit code.
    // Throws headless::ScriptError for a script command that cannot be carried out, and
    // headless::TraceFailure as soon as the trace file cannot be written.
    int run();
    bool ended() const { return quit_ || runtime_->exited(); }

    rt::Runtime& runtime() { return *runtime_; }
    // Pictures put on the screen, and stage pictures drawn for them (a window event shows the
    // last picture again without drawing it).
    std::int64_t picturesShown() const { return picturesShown_; }
    std::int64_t picturesDrawn() const { return picturesDrawn_; }
    // What the window shows now, read back as RGBA at the window's size (tests).
    render::Image windowPicture();

private:
    void open();
    void release();
    std::int64_t now() const;
    void openAccelerometer();
    void updateView();
    void apply(const InputAction& action);
    void deliverShakeReadings(std::int64_t nowUs);
    void showFrame();
    void makeTexture(render::PictureSize size);
    void draw();
    void present();

    WindowConfig config_;
    std::int64_t startTicks_ = 0;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Sensor* accelerometer_ = nullptr;
    std::unique_ptr<rt::AudioBackend> audio_;
    TraceFile traceFile_;
    headless::StreamTrace trace_; // to traceFile_ with --trace, else nowhere
    std::unique_ptr<rt::Runtime> runtime_;
    InputMapper input_;
    ShakeBurst shake_;
    render::PictureSize textureSize_;
    render::PixelLayout textureLayout_;
    std::optional<std::uint64_t> drawnGeneration_; // the stage's state in the texture
    std::vector<InputAction> actions_;
    std::vector<AccelReading> readings_;
    std::int64_t lastFrameShown_ = -1;
    std::int64_t picturesShown_ = 0;
    std::int64_t picturesDrawn_ = 0;
    bool needsPresent_ = true;
    bool quit_ = false;
};

} // namespace frontend
