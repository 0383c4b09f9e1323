// Test harness of the page framework and the story pages: a runtime on the virtual clock with a
// fake sound device (fixed lengths), a trace read back as sound words, and finger helpers.
#pragma once

#include "app/PictureBook.h"
#include "runtime/AudioBackend.h"
#include "runtime/Runtime.h"
#include "runtime/Trace.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/TraceLog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace pagetest {

using testsupport::FakeAudio;
using testsupport::soundName;
using testsupport::TraceLog;

struct RunOptions {
    std::filesystem::path scene = std::filesystem::path(PB_ASSETS_DIR) / "main.json";
    std::filesystem::path assetsDir = PB_ASSETS_DIR;
    std::string language = "en";
    std::int64_t soundMs = 1000;
    std::map<std::string, std::int64_t> lengthsMs;
    std::set<std::string> unreadable;
};

// One run of a scene with the app's classes. One at a time (one runtime per process).
class Run {
public:
    explicit Run(RunOptions options = {}) {
        audio_.soundMs = options.soundMs;
        audio_.lengthsMs = options.lengthsMs;
        audio_.unreadable = options.unreadable;
        app::registerClasses();
        app::resetStatics();
        rt::RuntimeOptions ro;
        ro.assetsDir = options.assetsDir;
        ro.languageCode = options.language;
        ro.debug = true;
        ro.audio = &audio_;
        ro.trace = &log_;
        runtime_ = std::make_unique<rt::Runtime>(ro);
        runtime_->start(options.scene);
    }
    ~Run() {
        runtime_.reset();
        app::resetStatics();
    }

    rt::Runtime& runtime() { return *runtime_; }
    rt::Clip& root() { return runtime_->root(); }
    FakeAudio& audio() { return audio_; }

    void frames(int count = 1) {
        for (int k = 0; k < count; ++k)
            runtime_->advanceTo(runtime_->nextFrameUs());
    }
    // Advances the clock by `ms`, running every frame, timer and sound end due meanwhile.
    void wait(std::int64_t ms) { runtime_->advanceTo(runtime_->nowUs() + ms * 1000); }

    static rt::Point centreOf(const rt::DisplayObject& object) {
        auto box = object.bounds();
        EXPECT_TRUE(box.has_value()) << "\"" << object.path() << "\" has nothing to touch";
        if (!box)
            return {};
        return {box->x + box->width / 2, box->y + box->height / 2};
    }
    void down(const rt::DisplayObject& object, int finger = 1) {
        auto p = centreOf(object);
        runtime_->touchDown(finger, p.x, p.y);
    }
    void up(const rt::DisplayObject& object, int finger = 1) {
        auto p = centreOf(object);
        runtime_->touchUp(finger, p.x, p.y);
    }
    void tap(const rt::DisplayObject& object, int finger = 1) {
        down(object, finger);
        up(object, finger);
    }
    // A finger goes down at `from`, moves in `steps` displayed frames to `to` and stays down.
    void slide(int finger, rt::Point from, rt::Point to, int steps = 10) {
        runtime_->touchDown(finger, from.x, from.y);
        moveTo(finger, from, to, steps);
    }
    void moveTo(int finger, rt::Point from, rt::Point to, int steps = 10) {
        for (int k = 1; k <= steps; ++k) {
            runtime_->touchMove(finger, from.x + (to.x - from.x) * k / steps,
                                from.y + (to.y - from.y) * k / steps);
            frames(1);
        }
    }
    // Carries an object by its centre until its centre is at `to`, then lifts the finger there.
    void carry(const rt::DisplayObject& object, rt::Point to, int finger = 1) {
        const auto from = centreOf(object);
        slide(finger, from, to);
        runtime_->touchUp(finger, to.x, to.y);
    }

    // Trace reading: a mark, then the sound words since it ("start porte", "stop 3", "end 3").
    std::size_t mark() const { return log_.lines.size(); }
    std::vector<std::string> soundsSince(std::size_t mark) const {
        std::vector<std::string> out;
        for (std::size_t k = mark; k < log_.lines.size(); ++k) {
            std::istringstream words(log_.lines[k]);
            std::string time, kind, what, id, path;
            words >> time >> kind >> what;
            if (kind != "sound")
                continue;
            if (what == "start") {
                words >> id >> path;
                out.push_back("start " + soundName(path));
            } else {
                words >> id;
                out.push_back(what + (id.empty() ? "" : " " + id));
            }
        }
        return out;
    }
    int startsOf(std::string_view sound, std::size_t since = 0) const {
        int count = 0;
        for (const auto& s : soundsSince(since))
            count += s == "start " + std::string(sound);
        return count;
    }
    const TraceLog& log() const { return log_; }
    bool debugSaid(std::string_view line) const {
        for (const auto& l : log_.debugLines)
            if (l == line)
                return true;
        return false;
    }

private:
    FakeAudio audio_;
    TraceLog log_;
    std::unique_ptr<rt::Runtime> runtime_;
};

} // namespace pagetest
