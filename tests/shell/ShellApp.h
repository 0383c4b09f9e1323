// Test harness: the whole app in-process on the virtual clock, with a fake sound device that
// gives every sound a fixed length and a trace that the tests read back.
#pragma once

#include "runtime/AudioBackend.h"
#include "runtime/Runtime.h"
#include "runtime/Trace.h"
#include "shell/RootClip.h"
#include "tests/support/FakeAudio.h"
#include "tests/support/TraceLog.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shelltest {

using testsupport::FakeAudio;
using testsupport::soundName;
using testsupport::TraceLog;

struct AppOptions {
    std::string language = "en";
    std::uint64_t seed = 1;
    std::int64_t soundMs = 1000;
    std::filesystem::path assetsDir = PB_ASSETS_DIR;
    std::filesystem::path scene = "main.json";
};

// One run of the app. Only one may exist at a time (one runtime per process).
class ShellApp {
public:
    explicit ShellApp(AppOptions options = {});
    ~ShellApp();

    rt::Runtime& runtime() { return *runtime_; }
    shell::rootClip& root();
    rt::Clip& clip(std::string_view pathFromRoot);
    rt::Clip* findClip(std::string_view pathFromRoot);

    void frames(int count);
    // Runs frames until the root shows `label` (fails the test after ten seconds of frames).
    void runUntilRootLabel(std::string_view label);
    void toMenu() { runUntilRootLabel("mainMenu"); }

    // Touch input at the centre of a clip's box (stage coordinates), one finger.
    rt::Point centreOf(const rt::DisplayObject& object);
    void fingerDown(std::string_view pathFromRoot, int finger = 1);
    void fingerUp(std::string_view pathFromRoot, int finger = 1);
    void tap(std::string_view pathFromRoot, int finger = 1);
    void tapAt(double x, double y, int finger = 1);
    void tapObject(const rt::DisplayObject& object, int finger = 1);

    // Trace reading: a mark, then what came after it.
    std::size_t mark() const { return log_.lines.size(); }
    std::vector<std::string> linesSince(std::size_t mark) const; // without the time
    // Sound events since `mark` as short words: "start jingle", "stop 3", "stopall", "end 3".
    std::vector<std::string> soundsSince(std::size_t mark) const;
    int startsOf(std::string_view sound, std::size_t since = 0) const;
    const TraceLog& log() const { return log_; }

private:
    FakeAudio audio_;
    TraceLog log_;
    std::unique_ptr<rt::Runtime> runtime_;
};

} // namespace shelltest
