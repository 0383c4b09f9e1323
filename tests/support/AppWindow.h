// The app in its window under SDL's dummy video driver, on a clock moved to each next frame, a
// frame a pass of the window's loop; scripts run through it as they would in real time. Shared
// by the window tests and the benchmarks.
#pragma once

#include "app/PictureBook.h"
#include "frontend/headless/ScriptRunner.h"
#include "frontend/sdl/WindowApp.h"
#include "runtime/AudioBackend.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace testsupport {

class AppWindow : public headless::ClockDriver {
public:
    explicit AppWindow(std::function<std::unique_ptr<rt::AudioBackend>()> audio) {
        setenv("SDL_VIDEODRIVER", "dummy", 1); // never a real window
        app::registerClasses();
        app::resetStatics();
        frontend::WindowConfig config;
        config.options.assetsDir = PB_ASSETS_DIR;
        config.options.lang = "en";
        config.sceneFile = std::filesystem::path(PB_ASSETS_DIR) / app::mainScene;
        config.clock = [this] { return clockUs_; };
        config.audio = std::move(audio);
        app_ = std::make_unique<frontend::WindowApp>(std::move(config));
        app_->step();
    }
    ~AppWindow() override {
        app_.reset();
        app::resetStatics();
    }
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    frontend::WindowApp& app() { return *app_; }
    rt::Runtime& runtime() { return app_->runtime(); }

    // Called after each pass a script's time runs (tests look at the window there).
    std::function<void()> afterPass;

    // One pass of the loop at the time of the next frame, held back to `limitUs`.
    bool stepFrame(std::int64_t limitUs = INT64_MAX) {
        clockUs_ = std::min(limitUs, runtime().nextFrameUs());
        return app_->stepUpTo(limitUs);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            stepFrame();
    }
    // Throws headless::ScriptError as the runner does.
    void run(const headless::Script& script) {
        headless::ScriptRunner runner(runtime(), *this);
        runner.run(script);
    }
    void runUntil(rt::Runtime& runtime, std::int64_t timeUs) override {
        while (!runtime.exited() && runtime.nowUs() < timeUs) {
            if (!stepFrame(timeUs))
                return;
            if (afterPass)
                afterPass();
        }
    }

private:
    std::int64_t clockUs_ = 0;
    std::unique_ptr<frontend::WindowApp> app_;
};

} // namespace testsupport
