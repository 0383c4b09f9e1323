// Reads the whole script first, then starts the scene and carries the script out; every
// failure becomes one message and an exit code, never a crash.
#include "HeadlessRunner.h"

#include "HeadlessAudio.h"
#include "ScriptRunner.h"
#include "StreamTrace.h"

#include "frontend/common/Failure.h"
#include "runtime/EchoText.h"
#include "runtime/Runtime.h"
#include "runtime/SceneLoader.h"

#include <memory>

namespace headless {

namespace {

// The script of the options; none means an empty script (the start-up alone).
Script scriptOf(const frontend::Options& options, std::istream& in) {
    if (!options.script)
        return Script{"", {}};
    return readScript(*options.script, in, "stdin");
}

std::string scriptName(const frontend::Options& options) {
    return *options.script == "-" ? "stdin" : rt::echo(*options.script, rt::echoPathLimit);
}

} // namespace

int runHeadless(const frontend::Options& options, const std::filesystem::path& sceneFile,
                RunStreams streams) {
    Script script;
    try {
        script = scriptOf(options, streams.in);
    } catch (const ScriptError& e) {
        streams.err << "error: " << e.what() << '\n';
        return exitBadInput;
    } catch (const std::exception& e) {
        streams.err << "picturebook: cannot read the script " << scriptName(options) << ": "
                    << frontend::describeFailure(e) << '\n';
        return exitCannotRun;
    }

    StreamTrace trace(streams.out, options.debug ? &streams.err : nullptr);
    frontend::TraceFile traceFile;
    if (options.traceFile)
        trace.hold();
    HeadlessAudio audio(options.soundMs);
    rt::RuntimeOptions ro;
    ro.assetsDir = options.assetsDir;
    ro.seed = options.seed;
    ro.languageCode = options.lang.value_or("en");
    ro.debug = options.debug;
    ro.audio = &audio;
    ro.trace = &trace;

    std::string error;
    int code = exitOk;
    try {
        rt::Runtime runtime(ro);
        try {
            runtime.start(sceneFile);
        } catch (const rt::SceneError& e) {
            error = e.what();
            code = exitCannotRun;
        } catch (const std::exception& e) {
            error = "picturebook: cannot load the scene " +
                    rt::echo(sceneFile.string(), rt::echoPathLimit) + ": " +
                    frontend::describeFailure(e);
            code = exitCannotRun;
        }
        // Opened once the scene and its includes are read: it may be none of them.
        if (code == exitOk && options.traceFile) {
            if (std::string failure = traceFile.open(*options.traceFile); !failure.empty()) {
                streams.err << "picturebook: " << failure << '\n';
                return exitCannotRun;
            }
            trace.sendTo(traceFile);
        }
        if (code == exitOk) {
            VirtualClock clock;
            clock.checkpoint = [&trace] { trace.throwIfFailed(); };
            ScriptRunner runner(runtime, clock);
            runner.run(script);
        }
    } catch (const ScriptError& e) {
        error = std::string("error: ") + e.what();
        code = exitBadInput;
    } catch (const TraceFailure&) {
        // told below, with any failure of the trace's output
    } catch (const std::exception& e) {
        error = "picturebook: the app failed: " + frontend::describeFailure(e);
        code = exitCannotRun;
    }
    streams.out.flush();
    // Lost trace lines outweigh any other outcome: the run's record is incomplete.
    if (std::string failure = trace.failure(); !failure.empty()) {
        error = "picturebook: " + failure;
        code = exitCannotRun;
    }
    if (!error.empty())
        streams.err << error << '\n';
    return code;
}

} // namespace headless
