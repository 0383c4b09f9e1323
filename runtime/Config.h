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
// Levels of files including files below the scene file started (the book's scenes: 1).
inline constexpr int maxIncludeDepth = 32;
// Bytes that one scene file may hold (the book's biggest holds 40 KB; a chain of 100,000
// symbols, past every limit of the loader, takes 4.8 MB; reading a file takes about 23 times
// its size in memory): 8 MiB.
inline constexpr std::uint64_t maxSceneFileBytes = std::uint64_t{8} << 20;
// Bytes that one sound file may hold, read whole into memory (the book's biggest holds 24 KB;
// half an hour of MP3 at 128 kbit/s is 29 MB): 32 MiB.
inline constexpr std::uint64_t maxSoundFileBytes = std::uint64_t{32} << 20;

} // namespace rt::config
