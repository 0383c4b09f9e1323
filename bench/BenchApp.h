// The picture book started headless on a quiet sound device and brought to a screen by scripted
// steps, for the benchmarks; shared by the benchmark programs.
#pragma once

#include "app/PictureBook.h"
#include "runtime/Runtime.h"
#include "tests/support/QuietAudio.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace benchapp {

struct RunningApp {
    testsupport::QuietAudio audio;
    std::unique_ptr<rt::Runtime> runtime;

    RunningApp() {
        app::registerClasses();
        app::resetStatics();
        rt::RuntimeOptions options;
        options.assetsDir = PB_ASSETS_DIR;
        options.audio = &audio;
        runtime = std::make_unique<rt::Runtime>(options);
        runtime->start(std::filesystem::path(PB_ASSETS_DIR) / app::mainScene);
        runFor(3000); // past the logo
    }
    void runFor(std::int64_t ms) { runtime->advanceTo(runtime->nowUs() + ms * 1000); }
    void nextFrame() { runtime->advanceTo(runtime->nextFrameUs()); }
    // A finger down and up at the centre of the clip's box, one frame each.
    void tapAtCentreOf(const char* path) {
        auto* clip = runtime->root().find(path);
        auto box = clip ? clip->bounds() : std::nullopt;
        if (!box)
            throw std::runtime_error(std::string("nothing to tap at ") + path);
        double x = box->x + box->width / 2, y = box->y + box->height / 2;
        runtime->touchDown(1, x, y);
        nextFrame();
        runtime->touchUp(1, x, y);
        nextFrame();
    }
    // The pointer pressed and released near the top left corner of the clip, at once.
    void clickCornerOf(const char* path) {
        auto box = runtime->root().find(path)->bounds();
        runtime->pointerDown(box->x + 1, box->y + 1);
        runtime->pointerUp(box->x + 1, box->y + 1);
    }
    // Story 1 opened from the menu, then next pressed once: its page 2 with eight baubles.
    void toBaublesPage() {
        tapAtCentreOf("mainMenuClip.Histoire001");
        runFor(100);
        clickCornerOf("nextBtn");
        runFor(100);
    }
};

} // namespace benchapp
