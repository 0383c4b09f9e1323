// The exact playing length of an MP3 file, as the real decoder will play it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace audio {

// Gapless length in microseconds (untagged VBR files are scanned); nullopt when unreadable.
std::optional<std::int64_t> mp3DurationUs(const std::filesystem::path& file);

} // namespace audio
