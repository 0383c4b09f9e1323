// Reading a sound file whole, through the app's one bounded reader with the cap for sounds, and
// the one stderr line that names a file that cannot be played.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace audio {

// The whole file at `path`, or nullopt with `why` (rt::readBoundedFile's reasons, with
// rt::config::maxSoundFileBytes as the cap): the window's backend and the headless one give
// the same reason for the same file.
std::optional<std::vector<unsigned char>> readSoundFile(const std::filesystem::path& path,
                                                        std::string& why);

// "audio: sound file 'PATH' cannot be played: WHY" on stderr. Callers say it once per file.
void reportUnplayable(const std::string& path, const std::string& why);

} // namespace audio
