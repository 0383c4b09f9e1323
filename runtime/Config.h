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
// symbols, past every limit of the loader, takes 4.8 MB; reading a file takes up to 80 times
// its size in memory, measured: 8 MiB of template uses 646 MB resident, of empty symbols
// 460 MB, of labels 152 MB): 8 MiB.
inline constexpr std::uint64_t maxSceneFileBytes = std::uint64_t{8} << 20;
// The budget of one load: what a scene file with all its includes (the main scene, or the quit
// dialog's scene with its own) may bring in, checked as it grows (docs/scene-format.md).
// Measured headless (max resident, /usr/bin/time -v): the fullest scenes within all three load
// in 416 MB and 1.2 s (8 MiB of empty symbols), 150 MB and 0.14 s (500,000 placements of one
// template) and 539 MB and 0.6 s (6 MB of template uses); a scene is refused within what loading it would take, and one past a
// figure where it crosses it (twelve includes of 3 MB: at the third, 0.5 s and 280 MB).
// Bytes of all its scene files together (the book's main scene: 197 KB in 8 files): 8 MiB.
inline constexpr std::uint64_t maxLoadSceneBytes = std::uint64_t{8} << 20;
// Placements its symbols hold once templates are expanded, each template entry counted too
// (the book's main scene: 1,217): 500,000.
inline constexpr std::uint64_t maxLoadPlacements = 500000;
// Bytes of the names and places it keeps: placements' instance and symbol names after
// substitution (and the template text each substitution reads), and the file name and place
// that each symbol, template, template use and placement keeps for messages (the book's main
// scene, by its absolute path: 135 KB): 64 MiB.
inline constexpr std::uint64_t maxLoadNameBytes = std::uint64_t{64} << 20;
// The longest side of a stage, in stage units: the renderer draws pictures of 1 to 16,384
// pixels a side, a stage unit a pixel (the book's stages: 1280 x 800).
inline constexpr double maxStageSide = 16384;
// Bytes that one sound file may hold, read whole into memory (the book's biggest holds 24 KB;
// half an hour of MP3 at 128 kbit/s is 29 MB): 32 MiB.
inline constexpr std::uint64_t maxSoundFileBytes = std::uint64_t{32} << 20;

} // namespace rt::config
