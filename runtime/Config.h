// Every default of the runtime in one place, each with its unit.
#pragma once

#include <cstdint>

namespace rt::config {

inline constexpr int frameRate = 30;           // frames per second, when a scene gives none
inline constexpr double stageWidth = 1280;     // stage units, when a scene gives none
inline constexpr double stageHeight = 800;     // stage units, when a scene gives none
inline constexpr std::uint64_t randomSeed = 1; // seed of the uniform random source
inline constexpr int dragMoveSteps = 10; // moves of a scripted drag, one displayed frame apart
inline constexpr int maxNesting = 1000;  // levels of clips inside clips that a scene may hold
// Frames that entering one frame may lead through at once by the frame actions' gotos.
inline constexpr int maxActionChain = 1000;
// Clips that one clip of a scene may build at once, itself and the clips inside clips included
// (the book's fullest clip builds 63).
inline constexpr std::uint64_t maxClipsAtOnce = 100000;

} // namespace rt::config
