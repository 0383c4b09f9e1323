// Each script command as runtime calls; touches and clicks leave one displayed frame between
// press and release, as a person's would.
#include "ScriptRunner.h"

#include "ScriptTargets.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace headless {

// Turns parsed script commands into input calls on the runtime and lets time pass between them
// through the clock driver. run() hands the commands one by one to runCommand(), and whatever has
// to wait there goes through runUntil(), so the commands themselves do not depend on the kind of
// clock. The set of held fingers carries over from one command to the next, which lets a tap avoid
// them. The checkpoint is reached after each step of time and each command and may throw, so a run
// can end in the middle of a wait.
void VirtualClock::runUntil(rt::Runtime& runtime, std::int64_t timeUs) {
    // Frame by frame, so that nothing runs after the app has ended.
    while (!runtime.exited() && runtime.nowUs() < timeUs) {
        // The step ends at the next frame or at the goal, whichever is earlier: with frames due at
        // 40000 and 80000 and a goal of 50000, the steps end at 40000 and 50000.
        std::int64_t step = std::min(timeUs, runtime.nextFrameUs());
        // A next frame that is not ahead of now would give a step of no length, so the rest of the
        // time is taken at once.
        if (step <= runtime.nowUs())
            step = timeUs;
        const std::int64_t before = runtime.nowUs();
        runtime.advanceTo(step);
        reachCheckpoint();
        if (runtime.nowUs() == before)
            break; // a clock that cannot move must not hang the run
    }
}

namespace {

std::string compact(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v == 0 ? 0.0 : v); // no "-0"
    return text;
}

// One line telling a clip's state, for checks in tests.
std::string describe(const rt::Clip& clip) {
    std::string label = clip.currentLabel();
    return "clip " + clip.path() + " frame=" + std::to_string(clip.currentFrame()) +
           " label=" + (label.empty() ? "-" : label) + " shown=" + (clip.visible() ? "1" : "0") +
           " x=" + compact(clip.x()) + " y=" + compact(clip.y()) + " sx=" + compact(clip.scaleX()) +
           " sy=" + compact(clip.scaleY()) + " alpha=" + compact(clip.alpha());
}

} // namespace

void ScriptRunner::oneFrame() {
    clock_.runUntil(runtime_, runtime_.nextFrameUs());
}

bool ScriptRunner::run(const Script& script) {
    for (const ScriptCommand& c : script.commands) {
        // Commands left over once the app has ended are skipped, not reported as errors.
        if (runtime_.exited())
            return true;
        runCommand(c, script.file);
        clock_.reachCheckpoint();
    }
    return runtime_.exited();
}

void ScriptRunner::runCommand(const ScriptCommand& c, const std::string& file) {
    using Kind = ScriptCommand::Kind;
    rt::Runtime& rt = runtime_;
    // Looked up when the command runs, so a clip is aimed at where it is now; a failed look-up
    // throws with this command's line.
    auto point = [&](const ScriptTarget& t) { return targetPoint(rt, t, file, c.line); };
    // The same field is a time for a wait, a number of frames for Frames, and the finger's number
    // for down, move, up and drag.
    const int finger = static_cast<int>(c.count);
    switch (c.kind) {
    case Kind::Wait: {
        // A wait past the end of the clock's range waits to that end.
        const std::int64_t us = c.count * 1000;
        const std::int64_t last = std::numeric_limits<std::int64_t>::max();
        // The sum is formed only when it fits: at now = 10, a wait of last - 5 is more than last -
        // 10, so the goal becomes last.
        clock_.runUntil(rt, us > last - rt.nowUs() ? last : rt.nowUs() + us);
        break;
    }
    case Kind::Frames:
        for (std::int64_t i = 0; i < c.count && !rt.exited(); ++i)
            oneFrame();
        break;
    case Kind::Down: {
        rt::Point p = point(c.target);
        rt.touchDown(finger, p.x, p.y);
        fingersDown_.insert(finger);
        break;
    }
    case Kind::Move: {
        rt::Point p = point(c.target);
        rt.touchMove(finger, p.x, p.y);
        break;
    }
    case Kind::Up: {
        rt::Point p = point(c.target);
        rt.touchUp(finger, p.x, p.y);
        fingersDown_.erase(finger);
        break;
    }
    case Kind::Tap: {
        rt::Point p = point(c.target);
        // A finger of its own, so that it never lifts one that the script holds down.
        int tapFinger = 1;
        // With fingers 1 and 2 held down, the tap uses 3.
        while (fingersDown_.count(tapFinger))
            ++tapFinger;
        rt.touchDown(tapFinger, p.x, p.y);
        oneFrame();
        // The frame may have ended the app, and then no release is sent.
        if (!rt.exited())
            rt.touchUp(tapFinger, p.x, p.y);
        break;
    }
    case Kind::Click: {
        rt::Point p = point(c.target);
        rt.pointerDown(p.x, p.y);
        oneFrame();
        if (!rt.exited())
            rt.pointerUp(p.x, p.y);
        break;
    }
    case Kind::Drag: {
        rt::Point from = point(c.target);
        // Both ends are fixed before the press, so a clip that follows the finger does not shift
        // the path.
        rt::Point to = point(c.to);
        rt.touchDown(finger, from.x, from.y);
        for (int i = 1; i <= c.steps && !rt.exited(); ++i) {
            oneFrame();
            // With 4 steps from x = 100 to x = 200, the moves go to 125, 150, 175 and 200, with a
            // frame before each.
            double f = static_cast<double>(i) / c.steps;
            if (!rt.exited())
                rt.touchMove(finger, from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
        }
        // The end point gets a frame of its own before the release, so a drag of 4 steps takes 5
        // frames.
        if (!rt.exited())
            oneFrame();
        if (!rt.exited())
            rt.touchUp(finger, to.x, to.y);
        break;
    }
    case Kind::Back:
        rt.keyDown(rt::Key::Back);
        break;
    case Kind::Deactivate:
        rt.deactivate();
        break;
    case Kind::Accel:
        rt.accelerometerReading(c.ax, c.ay, c.az);
        break;
    case Kind::Lang:
        rt.setLanguageCode(c.text);
        break;
    case Kind::Print:
        rt.trace(describe(c.target.isPoint ? clipDrawnAt(rt, c.target, file, c.line)
                                           : findTargetClip(rt, c.target.name, file, c.line)));
        break;
    case Kind::Screenshot: {
        // A callback that is set replaces the built-in writer; from either, an empty string means
        // success.
        std::string error =
            screenshot ? screenshot(rt.stage(), c.text) : writeScreenshot(rt.stage(), c.text);
        if (!error.empty())
            throw ScriptError(file, c.line, error);
        break;
    }
    }
}

} // namespace headless
