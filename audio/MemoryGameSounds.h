// The memory game's own sound files (outside the catalogue), as relative asset paths; the
// placeholder generator's list is checked against these and the catalogue.
#pragma once

#include <array>
#include <string_view>

namespace audio {

inline constexpr std::array<std::string_view, 4> memoryGameSoundFiles = {
    "BONUS05/erreur.mp3",
    "BONUS05/retourner01.mp3",
    "BONUS05/retourner02.mp3",
    "BONUS05/effacer.mp3",
};

} // namespace audio
