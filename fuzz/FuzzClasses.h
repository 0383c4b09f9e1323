// Small clip classes for the runtime fuzz target: each drives one part of the runtime from its
// handlers (frames, drags, code-made clips, masks, timers, sounds, second scenes), so that a
// scene the fuzzer writes reaches them by naming the class.
#pragma once

#include <cstdint>

namespace fuzz {

// Binds, once per process:
//   fuzzButton  touches and clicks move its own timeline and its parent's;
//   fuzzDrag    follows a finger or the pointer, and leaves its parent when it overlaps a sibling;
//   fuzzMaker   every frame makes or drops a clip, a mask or an order change; runs a timer and
//               sounds; keeps the app alive at the first back key;
//   fuzzLoader  loads the second scene "b" (b.json) into a loader it places on itself;
//   fuzzNeeds   requires the children "a" and "a.b", and moves its parent on as it is built.
void registerFuzzClasses();

// What the classes may add by code in one run, beyond what the scene builds: clips made or
// loaded (counted over their whole trees), so that clips that make clips stay bounded.
inline constexpr std::int64_t maxClipsMadeByCode = 2000;
inline constexpr int maxLoads = 4;

// Starts a new run's allowance.
void resetFuzzBudget();

} // namespace fuzz
