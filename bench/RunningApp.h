// The whole app started in-process on the virtual clock, past its logo, with the few scripted
// steps that the benchmarks use to bring it to a screen.
#pragma once

#include "app/PictureBook.h"
#include "runtime/Runtime.h"
#include "tests/support/QuietAudio.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace bench {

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
    // A finger down on the clip's centre, a frame, the finger up, a frame.
    void tapAtCentreOf(const char* path) {
        rt::Rect box = boxOf(path);
        double x = box.x + box.width / 2, y = box.y + box.height / 2;
        runtime->touchDown(1, x, y);
        nextFrame();
        runtime->touchUp(1, x, y);
        nextFrame();
    }
    // A pointer click just inside the clip's top left corner (next and previous answer clicks).
    void clickAt(const char* path) {
        rt::Rect box = boxOf(path);
        runtime->pointerDown(box.x + 1, box.y + 1);
        runtime->pointerUp(box.x + 1, box.y + 1);
    }
    // Story 1 opened from the menu, then next pressed once: its page 2 with eight baubles.
    void toBaublesPage() {
        tapAtCentreOf("mainMenuClip.Histoire001");
        runFor(100);
        clickAt("nextBtn");
        runFor(100);
    }

private:
    // A benchmark whose steps went astray stops with the step's name, not a null dereference.
    rt::Rect boxOf(const char* path) {
        auto* clip = runtime->root().find(path);
        auto box = clip ? clip->bounds() : std::nullopt;
        if (!box)
            throw std::runtime_error(std::string("nothing to press at ") + path);
        return *box;
    }
};

} // namespace bench
