#pragma once
// Image decoding (PNG, JPEG, SVG and the other formats SDL_image reads) and PNG encoding of
// plain RGBA pixels. Needs no display.
#include <cstdint>
#include <functional>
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

// Decodes image file bytes; false (and out left empty) when they are not an image. With
// maxSide above 0, only a PNG, JPEG, GIF or BMP whose header gives both sides within maxSide
// pixels is decoded (checked before any pixel is unpacked).
bool DecodeImage(const std::string& bytes, DecodedImage& out, int maxSide = 0);
// Width and height from a PNG, JPEG, GIF or BMP header; false for anything else.
bool ProbeImageSize(const std::string& bytes, int& width, int& height);
// The image as PNG file bytes (8-bit RGBA, fast to write rather than smallest); empty on failure.
std::string EncodePng(const DecodedImage& image);
// The same from rows fetched one at a time: readRow(y, row) fills row with the width x 4
// bytes r, g, b, a of row y (from the top), so the whole image never has to be held.
std::string EncodePngRows(int width, int height, const std::function<void(int, std::uint8_t*)>& readRow);

}  // namespace Platform
