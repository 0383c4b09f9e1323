// Draws the stage's placeholder art into an RGBA image, the same pixels headless and windowed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace rt {
class Stage;
}

namespace render {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4, row-major, top row first
};

// What shows where nothing is drawn (0xRRGGBB).
inline constexpr std::uint32_t backgroundColor = 0x3A3A3A;

// Renders at the stage's logical size.
Image renderStage(const rt::Stage& stage);
// The same into an image that is kept from frame to frame (no allocation once it has its size).
void renderStageInto(const rt::Stage& stage, Image& image);
// Returns false (and leaves no half-written file behind) when the file cannot be written.
bool writePng(const Image& image, const std::filesystem::path& file);

} // namespace render
