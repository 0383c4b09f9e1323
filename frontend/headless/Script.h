// The runner's script language: one command a line, parsed whole before anything runs, so that
// a bad line fails before the app has done anything.
#pragma once

#include "runtime/Config.h"

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace headless {

// A bad script line, or a command that cannot be carried out; the message is "FILE:LINE: what".
class ScriptError : public std::runtime_error {
public:
    ScriptError(const std::string& file, int line, const std::string& what);
    int line() const { return line_; }

private:
    int line_;
};

// Where a command acts: a point in stage coordinates, or a clip on the stage by instance name
// or dotted path suffix (the centre of its bounding box).
struct ScriptTarget {
    bool isPoint = false;
    double x = 0, y = 0;
    std::string name;
    std::string text() const; // as written, for messages
};

struct ScriptCommand {
    enum class Kind {
        Wait,       // wait MS
        Frames,     // frames N
        Down,       // down F TARGET
        Move,       // move F TARGET
        Up,         // up F TARGET
        Tap,        // tap TARGET
        Click,      // click TARGET
        Drag,       // drag F FROM TO [STEPS]
        Back,       // back
        Deactivate, // deactivate
        Accel,      // accel X Y Z
        Lang,       // lang CODE
        Print,      // print TARGET
        Screenshot, // screenshot FILE.png
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::int64_t count = 0; // ms of wait, frames, or the finger
    ScriptTarget target;    // the target, or where a drag starts
    ScriptTarget to;        // where a drag ends
    int steps = rt::config::dragMoveSteps;
    double ax = 0, ay = 0, az = 0;
    std::string text; // language code or screenshot file
};

struct Script {
    std::string file;
    std::vector<ScriptCommand> commands;
};

// Throws ScriptError at the first bad line.
Script parseScript(std::istream& in, const std::string& fileName);
Script parseScriptText(const std::string& text, const std::string& fileName);

} // namespace headless
