// The steps part of a runtime fuzz input: a program of frames and input, one letter per step,
// some followed by argument bytes. A coordinate byte b maps to (b / 255 * 1.2 - 0.1) of the
// stage's width or height, so that points just off the stage are reached too.
//
//   f       one displayed frame           F       five displayed frames
//   1, 2    the finger that follows is touch point 1 or 2 (1 at first)
//   d X Y   that finger goes down         m X Y   it moves         u X Y   it lifts
//   D X Y   the pointer is pressed        M X Y   it moves         U X Y   it is released
//   b       the back key                  k       another key      z       the app is sent away
//   a X Y Z an accelerometer reading of (byte - 128) / 64 g on each axis
// Other bytes are skipped. Without steps, a default program taps the stage's centre between
// frames and presses back.
#pragma once

#include <cstdint>
#include <string_view>

namespace rt {
class Runtime;
}

namespace fuzz {

// Bounds of one run, whatever the program says: steps, displayed frames, and the objects on
// the stage summed over the frames run (a scene at the loader's limit of clips, all playing,
// steps a few tens of frames within it).
inline constexpr int maxSteps = 200;
inline constexpr int maxFrames = 40;
inline constexpr std::int64_t maxObjectFrames = 1'500'000;

void runSteps(rt::Runtime& runtime, std::string_view program);

} // namespace fuzz
