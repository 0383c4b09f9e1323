// The windowed run's loop: SDL events to runtime input, the real clock, and the picture.
#include "WindowApp.h"

#include "PixelFormat.h"
#include "SystemLanguage.h"
#include "frontend/audio/SdlAudioBackend.h"
#include "frontend/common/Failure.h"
#include "frontend/headless/ScriptRunner.h"
#include "runtime/EchoText.h"
#include "runtime/SceneLoader.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>

namespace frontend {

namespace {

constexpr const char* windowTitle = "Picture Book";

[[noreturn]] void sdlFailure(const char* what) {
    throw WindowError(std::string(what) + ": " + SDL_GetError());
}

std::int64_t steadyMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

WindowApp::WindowApp(WindowConfig config)
    : config_(std::move(config)), trace_(config_.options.debug ? &std::cerr : nullptr) {
    try {
        open();
    } catch (...) {
        // No destructor runs for an object whose constructor failed: give SDL back here.
        release();
        throw;
    }
}

void WindowApp::open() {
    // Each touch reaches us once: as finger events from touch screens, as mouse events from
    // the mouse; SDL must not copy one kind into the other.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The stage is drawn in software anyway; the software renderer only scales it, and keeps
    // GPU drivers (and their leaks) out of the run. SDL_RENDER_DRIVER still overrides.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Without this SDL would hand the finished picture to an OpenGL texture (Mesa's llvmpipe
    // on machines without a GPU), which costs more than drawing it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_SENSOR) != 0)
        sdlFailure("cannot start SDL video");
    sdlStarted_ = true;

    if (config_.options.traceFile)
        trace_.hold();
    openAccelerometer();

    if (config_.audio) {
        audio_ = config_.audio();
    } else {
        auto device = std::make_unique<audio::SdlAudioBackend>();
        if (!device->deviceOpen())
            std::fprintf(stderr, "picturebook: no sound device; the app runs silent\n");
        else if (config_.options.debug)
            std::fprintf(stderr, "%s\n", device->describe().c_str());
        audio_ = std::move(device);
    }
    rt::RuntimeOptions ro;
    ro.assetsDir = config_.options.assetsDir;
    ro.seed = config_.options.seed;
    ro.languageCode = config_.options.lang ? *config_.options.lang : systemLanguageCode();
    ro.debug = config_.options.debug;
    // A sensor, or else the S key that shakes: either way the shake page can be played.
    ro.accelerometerSupported = true;
    ro.audio = audio_.get();
    ro.trace = &trace_;
    runtime_ = std::make_unique<rt::Runtime>(ro);
    try {
        runtime_->start(config_.sceneFile);
    } catch (const rt::SceneError&) {
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error("cannot load the scene " +
                                 rt::echo(config_.sceneFile.string(), rt::echoPathLimit) + ": " +
                                 describeFailure(e));
    }
    // Opened once the scene and its includes are read: it may be none of them.
    if (config_.options.traceFile) {
        std::string error = traceFile_.open(*config_.options.traceFile);
        if (!error.empty())
            throw std::runtime_error(error);
        trace_.sendTo(traceFile_);
    }

    const rt::Stage& stage = runtime_->stage();
    int w = static_cast<int>(std::lround(stage.stageWidth()));
    int h = static_cast<int>(std::lround(stage.stageHeight()));
    window_ = SDL_CreateWindow(windowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE);
    if (!window_)
        sdlFailure("cannot open the window");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_)
        sdlFailure("cannot draw into the window");
    if (config_.options.debug) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_, &info);
        std::fprintf(stderr, "window: video driver %s, renderer %s\n", SDL_GetCurrentVideoDriver(),
                     info.name ? info.name : "?");
    }
    makeTexture(render::pictureSize(stage));
    // Making an OpenGL renderer re-creates the window, which hides and shows it: that is no
    // trip to the background, so the window's own start-up events are dropped.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    startTicks_ = config_.clock ? 0 : steadyMicros();
}

WindowApp::~WindowApp() {
    release();
}

void WindowApp::release() {
    // The runtime goes first: its sounds and subscriptions may still use the audio device.
    runtime_.reset();
    audio_.reset();
    if (accelerometer_)
        SDL_SensorClose(accelerometer_);
    if (texture_)
        SDL_DestroyTexture(texture_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (sdlStarted_)
        SDL_Quit();
    accelerometer_ = nullptr;
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    sdlStarted_ = false;
}

std::int64_t WindowApp::now() const {
    return config_.clock ? config_.clock() : steadyMicros() - startTicks_;
}

void WindowApp::openAccelerometer() {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL)
            continue;
        accelerometer_ = SDL_SensorOpen(i);
        if (accelerometer_) {
            input_.setAccelerometer(SDL_SensorGetInstanceID(accelerometer_));
            return;
        }
    }
}

void WindowApp::updateView() {
    StageView view;
    view.stageWidth = runtime_->stage().stageWidth();
    view.stageHeight = runtime_->stage().stageHeight();
    view.mode = runtime_->stage().scaleMode();
    SDL_GetWindowSize(window_, &view.windowWidth, &view.windowHeight);
    input_.setView(view);
}

void WindowApp::apply(const InputAction& a) {
    using K = InputAction::Kind;
    rt::Runtime& rt = *runtime_;
    switch (a.kind) {
    case K::TouchDown:
        rt.touchDown(a.touchId, a.x, a.y);
        break;
    case K::TouchMove:
        rt.touchMove(a.touchId, a.x, a.y);
        break;
    case K::TouchUp:
        rt.touchUp(a.touchId, a.x, a.y);
        break;
    case K::Back:
        rt.keyDown(rt::Key::Back, a.keyCode);
        break;
    case K::Deactivate:
        rt.deactivate();
        break;
    case K::Accelerometer:
        rt.accelerometerReading(a.x, a.y, a.z);
        break;
    case K::Shake:
        shake_.start(rt.nowUs());
        break;
    case K::Quit:
        quit_ = true;
        break;
    }
}

void WindowApp::deliverShakeReadings(std::int64_t nowUs) {
    readings_.clear();
    shake_.takeDue(nowUs, readings_);
    for (const AccelReading& r : readings_) {
        if (runtime_->exited())
            return;
        // Each reading at its own time, between the frames and timers around it.
        runtime_->advanceTo(std::max(r.atUs, runtime_->nowUs()));
        runtime_->accelerometerReading(r.x, r.y, r.z);
    }
}

bool WindowApp::stepUpTo(std::int64_t limitUs) {
    updateView();
    actions_.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                              event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                              event.window.event == SDL_WINDOWEVENT_RESTORED ||
                                              event.window.event == SDL_WINDOWEVENT_SHOWN))
            needsPresent_ = true;
        if (event.type == SDL_RENDER_DEVICE_RESET)
            makeTexture(textureSize_); // the old texture is gone with the device
        input_.map(event, actions_);
    }
    std::int64_t t = std::max(std::min(now(), limitUs), runtime_->nowUs());
    runtime_->pollAudio();
    deliverShakeReadings(t);
    if (!runtime_->exited())
        runtime_->advanceTo(t);
    for (const InputAction& a : actions_) {
        if (quit_ || runtime_->exited())
            break;
        apply(a);
    }
    if (quit_ || runtime_->exited())
        return false;
    if (runtime_->frameCount() != lastFrameShown_ || needsPresent_)
        showFrame();
    return true;
}

void WindowApp::showFrame() {
    lastFrameShown_ = runtime_->frameCount();
    // A stage that did not change since it was drawn keeps its picture: nothing is drawn or
    // shown again, unless the window asks for it.
    if (drawnGeneration_ != rt::DisplayObject::displayGeneration()) {
        draw();
        needsPresent_ = true;
    }
    if (needsPresent_)
        present();
}

// The texture is in the window's own format when that is one of 32-bit pixels with 8-bit
// channels (it is on every desktop), so that showing it is a plain copy; else in RGBA, which
// SDL converts. It has the stage's logical size, and a new one is drawn in full.
void WindowApp::makeTexture(render::PictureSize size) {
    if (texture_)
        SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    Uint32 format = SDL_GetWindowPixelFormat(window_);
    std::optional<render::PixelLayout> layout = layoutOf(format);
    if (!layout) {
        format = SDL_PIXELFORMAT_RGBA32;
        layout = render::rgbaLayout();
    }
    texture_ =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, size.width, size.height);
    if (!texture_)
        sdlFailure("cannot make the stage texture");
    // Every pixel drawn is opaque: copied, never blended.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    textureSize_ = size;
    textureLayout_ = *layout;
    drawnGeneration_.reset();
    if (config_.options.debug)
        std::fprintf(stderr, "window: stage texture %s\n", SDL_GetPixelFormatName(format));
}

void WindowApp::draw() {
    const rt::Stage& stage = runtime_->stage();
    if (render::PictureSize size = render::pictureSize(stage); size != textureSize_)
        makeTexture(size);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0)
        sdlFailure("cannot draw into the stage texture");
    render::renderStageInto(stage, {static_cast<std::uint8_t*>(pixels), textureSize_.width,
                                    textureSize_.height, pitch, textureLayout_});
    SDL_UnlockTexture(texture_);
    drawnGeneration_ = rt::DisplayObject::displayGeneration();
    ++picturesDrawn_;
}

void WindowApp::present() {
    needsPresent_ = false;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // A script of this pass may have changed the scale mode: the picture, and the input from
    // now on, follow the mode that stands.
    updateView();
    StageView view = input_.view();
    view.windowWidth = outW;
    view.windowHeight = outH;
    rt::Rect d = view.destination();
    SDL_FRect dst{static_cast<float>(d.x), static_cast<float>(d.y), static_cast<float>(d.width),
                  static_cast<float>(d.height)};
    // Black shows around a stage that does not fill the window.
    if (d.x > 0 || d.y > 0 || d.x + d.width < outW || d.y + d.height < outH) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_RenderCopyF(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
    ++picturesShown_;
}

render::Image WindowApp::windowPicture() {
    render::Image image;
    SDL_GetRendererOutputSize(renderer_, &image.width, &image.height);
    image.rgba.resize(static_cast<std::size_t>(image.width) *
                      static_cast<std::size_t>(image.height) * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             image.width * 4) != 0)
        sdlFailure("cannot read the window's picture");
    return image;
}

void WindowApp::waitForWork(std::int64_t limitUs) {
    if (config_.clock)
        return;
    std::int64_t due = std::min(runtime_->nextFrameUs(), limitUs);
    if (shake_.running())
        due = std::min(due, runtime_->nowUs() + 1'000'000 / ShakeBurst::readingsPerSecond);
    std::int64_t ms = (due - now()) / 1000;
    if (ms > 0)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<std::int64_t>(ms, 100)));
}

namespace {

// A script's time in the window: the loop runs (input, frames, pictures) until the script's
// moment has come on the real clock.
class WindowScriptClock : public headless::ClockDriver {
public:
    struct Closed {}; // the window was closed in the middle of the script

    explicit WindowScriptClock(WindowApp& app) : app_(app) {}
    void runUntil(rt::Runtime& runtime, std::int64_t timeUs) override {
        while (runtime.nowUs() < timeUs) {
            const bool running = app_.stepUpTo(timeUs);
            reachCheckpoint();
            if (!running) {
                if (!runtime.exited())
                    throw Closed{};
                return;
            }
            if (runtime.nowUs() < timeUs)
                app_.waitForWork(timeUs);
        }
    }

private:
    WindowApp& app_;
};

} // namespace

int WindowApp::run() {
    if (config_.script) {
        WindowScriptClock clock(*this);
        clock.checkpoint = [this] { trace_.throwIfFailed(); };
        headless::ScriptRunner runner(*runtime_, clock);
        try {
            if (step())
                runner.run(*config_.script);
        } catch (const WindowScriptClock::Closed&) {
        }
        trace_.throwIfFailed();
        return 0;
    }
    while (step()) {
        trace_.throwIfFailed();
        waitForWork();
    }
    trace_.throwIfFailed();
    return 0;
}

} // namespace frontend
