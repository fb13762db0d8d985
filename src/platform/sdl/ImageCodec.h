#pragma once
// Image decoding (PNG, JPEG, SVG and the other formats SDL_image reads) and PNG encoding of
// plain RGBA pixels. Needs no display.
#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// Pixels in rows from the top, 4 bytes each: r, g, b, a (straight alpha).
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    bool Empty() const { return width <= 0 || height <= 0; }
};

// Decodes image file bytes; false (and out left empty) when they are not an image.
bool DecodeImage(const std::string& bytes, DecodedImage& out);
// The image as PNG file bytes; empty on failure.
std::string EncodePng(const DecodedImage& image);

}  // namespace Platform
