// Carries out the steps of a fuzz input on a started runtime.
#include "FuzzSteps.h"
#include "TreeSize.h"

#include "runtime/Runtime.h"

namespace fuzz {

namespace {

// The literal is split after each coordinate pair because a hex escape takes in every hex digit
// that follows: "\x80f" would be read as one escape.
constexpr std::string_view defaultProgram = "ffd\x80\x80"
                                            "fm\x90\x88"
                                            "fu\x90\x88"
                                            "ffbff";

class StepReader {
public:
    explicit StepReader(std::string_view program) : program_(program) {}
    bool done() const { return at_ >= program_.size(); }
    // Past the end this gives 0, so a step cut short still gets its arguments: -0.1 for a
    // coordinate, -2 for an acceleration.
    char next() { return done() ? '\0' : program_[at_++]; }
    // The cast matters where char is signed: byte 0x80 must count as 128, giving about 0.502, not
    // as -128.
    double fraction() { return static_cast<unsigned char>(next()) / 255.0 * 1.2 - 0.1; }
    double acceleration() { return (static_cast<unsigned char>(next()) - 128) / 64.0; }

private:
    std::string_view program_;
    std::size_t at_ = 0;
};

using FingerCall = void (rt::Runtime::*)(int, double, double);
using PointerCall = void (rt::Runtime::*)(double, double);

// Any letter but 'd' and 'm' yields touchUp, so the caller must pass only the three finger
// letters.
FingerCall fingerCall(char step) {
    return step == 'd'   ? &rt::Runtime::touchDown
           : step == 'm' ? &rt::Runtime::touchMove
                         : &rt::Runtime::touchUp;
}

PointerCall pointerCall(char step) {
    return step == 'D'   ? &rt::Runtime::pointerDown
           : step == 'M' ? &rt::Runtime::pointerMove
                         : &rt::Runtime::pointerUp;
}

} // namespace

void runSteps(rt::Runtime& runtime, std::string_view program) {
    StepReader steps(program.empty() ? defaultProgram : program);
    int frames = 0;
    std::int64_t objectFrames = 0;
    int finger = 1;
    auto frame = [&](int n) {
        for (int i = 0; i < n && frames < maxFrames; ++i, ++frames) {
            // Counted anew before each frame, since handlers may grow the tree. With 50,000
            // objects, 30 frames run and the 31st is refused; the sum never falls, so later frame
            // steps run nothing, while touches and keys still do.
            objectFrames += treeSize(runtime.stage());
            if (objectFrames > maxObjectFrames)
                return;
            runtime.pollAudio(); // as a front end does before each frame
            runtime.advanceTo(runtime.nextFrameUs());
        }
    };
    auto point = [&]() {
        double w = runtime.stage().stageWidth(), h = runtime.stage().stageHeight();
        // X is taken before Y, in the order of the program's bytes.
        double x = steps.fraction() * w;
        return rt::Point{x, steps.fraction() * h};
    };
    // One pass is one step whatever its arguments; a skipped byte also uses up a step.
    for (int n = 0; n < maxSteps && !steps.done() && !runtime.exited(); ++n) {
        const char c = steps.next();
        switch (c) {
        case 'f':
            frame(1);
            break;
        case 'F':
            frame(5);
            break;
        case '1':
            finger = 1;
            break;
        case '2':
            finger = 2;
            break;
        case 'd':
        case 'm':
        case 'u': {
            rt::Point p = point();
            (runtime.*fingerCall(c))(finger, p.x, p.y);
            break;
        }
        case 'D':
        case 'M':
        case 'U': {
            rt::Point p = point();
            (runtime.*pointerCall(c))(p.x, p.y);
            break;
        }
        case 'b':
            runtime.keyDown(rt::Key::Back);
            break;
        case 'k':
            runtime.keyDown(rt::Key::Other, 65);
            break;
        case 'z':
            runtime.deactivate();
            break;
        case 'a': {
            // x and y are read in declarations of their own because the order in which call
            // arguments are evaluated is unspecified; only the last axis is read inside the call.
            double x = steps.acceleration(), y = steps.acceleration();
            runtime.accelerometerReading(x, y, steps.acceleration());
            break;
        }
        default:
            break;
        }
    }
}

} // namespace fuzz
