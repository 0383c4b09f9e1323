// Reads the whole script first, then starts the scene and carries the script out; every
// failure becomes one message and an exit code, never a crash.
#include "HeadlessRunner.h"

#include "HeadlessAudio.h"
#include "ScriptRunner.h"
#include "StreamTrace.h"

#include "runtime/Runtime.h"
#include "runtime/SceneLoader.h"

#include <fstream>
#include <memory>

namespace headless {

namespace {

// The script of the options; none means an empty script (the start-up alone).
Script readScript(const frontend::Options& options, std::istream& in) {
    if (!options.script)
        return Script{"", {}};
    if (*options.script == "-")
        return parseScript(in, "stdin");
    std::ifstream file(*options.script);
    if (!file)
        throw ScriptError(*options.script, 0, "cannot read the script");
    return parseScript(file, *options.script);
}

} // namespace

int runHeadless(const frontend::Options& options, const std::filesystem::path& sceneFile,
                RunStreams streams) {
    Script script;
    try {
        script = readScript(options, streams.in);
    } catch (const ScriptError& e) {
        streams.err << "error: " << e.what() << '\n';
        return exitBadInput;
    }

    HeadlessAudio audio(options.soundMs);
    StreamTrace trace(streams.out, options.debug ? &streams.err : nullptr);
    rt::RuntimeOptions ro;
    ro.assetsDir = options.assetsDir;
    ro.seed = options.seed;
    ro.languageCode = options.lang.value_or("en");
    ro.debug = options.debug;
    ro.audio = &audio;
    ro.trace = &trace;

    auto fail = [&](const std::string& message, int code) {
        streams.out.flush();
        streams.err << message << '\n';
        return code;
    };
    try {
        rt::Runtime runtime(ro);
        try {
            runtime.start(sceneFile);
        } catch (const rt::SceneError& e) {
            return fail(e.what(), exitCannotRun);
        }
        VirtualClock clock;
        ScriptRunner runner(runtime, clock);
        runner.run(script);
    } catch (const ScriptError& e) {
        return fail(std::string("error: ") + e.what(), exitBadInput);
    } catch (const std::exception& e) {
        return fail(std::string("picturebook: the app failed: ") + e.what(), exitCannotRun);
    }
    streams.out.flush();
    return exitOk;
}

} // namespace headless
