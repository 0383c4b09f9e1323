// Writes an image as a PNG file, all at once: a failed write leaves no partial file behind.
#include "Renderer.h"

#include "frontend/common/OutputFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <string>

namespace render {

namespace {

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

bool failed(std::string* why, std::string reason) {
    if (why)
        *why = std::move(reason);
    return false;
}

} // namespace

bool writePng(const Image& image, const std::filesystem::path& file, std::string* why) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return failed(why, "the picture has no pixels, or not all of them");
    std::string bytes;
    if (!stbi_write_png_to_func(appendBytes, &bytes, image.width, image.height, 4,
                                image.rgba.data(), image.width * 4))
        return failed(why, "the picture cannot be encoded as PNG");
    // Only a regular file is replaced, and at once, so that a reader never sees half a picture.
    std::string reason = frontend::replaceFile(file, bytes);
    return reason.empty() || failed(why, std::move(reason));
}

} // namespace render
