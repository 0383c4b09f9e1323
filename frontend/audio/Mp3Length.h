// The exact playing length of an MP3 file, as the real decoder will play it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace audio {

// Gapless length in microseconds (untagged VBR files are scanned); nullopt when the file cannot
// be read or holds no MPEG audio, with the reason in `why` when given.
std::optional<std::int64_t> mp3DurationUs(const std::filesystem::path& file,
                                          std::string* why = nullptr);

} // namespace audio
