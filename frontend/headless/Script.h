// The runner's script language: one command a line, parsed whole before anything runs, so that
// a bad line fails before the app has done anything.
#pragma once

#include "runtime/Config.h"

#include <cstddef>
#include <cstdint>
#include <functional>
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

// A script is read whole before it runs: these caps keep a script without end, or a line
// without end, from filling the memory (the longest script of the book's tests is 1.5 kB, its
// longest line 94 bytes). A script past either is refused as soon as it crosses the cap, at
// the line where it does, without reading further.
inline constexpr std::size_t maxScriptBytes = 4 * 1024 * 1024;
inline constexpr std::size_t maxScriptLineBytes = 64 * 1024;

// Gives up to `size` more bytes of a script into `to`; 0 at its end. Throws ScriptError when
// the script cannot be read.
using ReadScriptBytes = std::function<std::size_t(char* to, std::size_t size)>;

struct ScriptCaps {
    std::size_t bytes = maxScriptBytes;
    std::size_t lineBytes = maxScriptLineBytes;
};

// Throws ScriptError at the first bad line, or when the script crosses a cap.
Script parseScript(const ReadScriptBytes& read, const std::string& fileName, ScriptCaps caps = {});
Script parseScript(std::istream& in, const std::string& fileName);
// A script already held whole in memory (tests, benchmarks): no cap applies.
Script parseScriptText(const std::string& text, const std::string& fileName);

// The script of a run: the file `file`, or `in` for "-" (named `stdinName` in messages). A
// script that is a regular file, given by name or as standard input, is noted as read, so that
// no output of the run replaces it (runtime/FilesRead.h).
Script readScript(const std::string& file, std::istream& in, const std::string& stdinName);

} // namespace headless
