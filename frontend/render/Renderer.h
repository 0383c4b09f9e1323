// Draws the stage's placeholder art into 32-bit pixels, the same picture headless and windowed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rt {
class Stage;
}

namespace render {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4, row-major, top row first
    bool operator==(const Image&) const = default;
};

// Where the 8-bit red, green and blue of a 32-bit pixel sit: bit shifts in the pixel read as a
// native 32-bit number. The remaining bits (alpha or unused) are all set in every pixel drawn.
struct PixelLayout {
    int redShift = 0, greenShift = 8, blueShift = 16;
    bool operator==(const PixelLayout&) const = default;
};
// The layout of Image::rgba: the bytes R, G, B, A in memory, whatever the machine's byte order.
PixelLayout rgbaLayout();

// 32-bit pixels to draw into: an Image's bytes, or a window texture's memory in the window's
// own format (so that nothing is converted on the way to the screen).
struct PixelTarget {
    std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0; // bytes from one row to the next
    PixelLayout layout;
};
PixelTarget targetOf(Image& image);

// What shows where nothing is drawn (0xRRGGBB).
inline constexpr std::uint32_t backgroundColor = 0x3A3A3A;

// The stage's logical size in pixels, at which it is drawn.
struct PictureSize {
    int width = 0, height = 0;
    bool operator==(const PictureSize&) const = default;
};
PictureSize pictureSize(const rt::Stage& stage);

// Renders at the stage's logical size.
Image renderStage(const rt::Stage& stage);
// The same into an image that is kept from frame to frame (no allocation once it has its size).
void renderStageInto(const rt::Stage& stage, Image& image);
// The same into a target of pictureSize(stage); every pixel is drawn, whatever it held before.
void renderStageInto(const rt::Stage& stage, const PixelTarget& target);
// Writes the image as a PNG file, replacing only a regular file and all at once (see
// frontend/common/OutputFile.h). Returns false, with the reason in `why` when it is given, and
// leaves no half-written file behind, when the file cannot be written.
bool writePng(const Image& image, const std::filesystem::path& file, std::string* why = nullptr);

} // namespace render
