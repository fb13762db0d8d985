#pragma once
// Image decoding and PNG encoding of plain RGBA pixels. Needs no display.
//
// Raster images are PNG or JPEG only: their headers give the size the decoder allocates, so a
// size limit checked against the header holds. The other formats SDL_image reads are refused:
// a GIF's header names a screen its frames may exceed, and some formats have no header at all.
// (SVG is rasterised at a size of the caller's choosing, elsewhere.)
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace Platform {

// Pixels in rows from the top, 4 bytes each: r, g, b, a (straight alpha).
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    bool Empty() const { return width <= 0 || height <= 0; }
};

// Decodes PNG or JPEG file bytes; false (and out left empty) when they are neither or do not
// decode. With maxSide above 0, only an image whose header gives both sides within maxSide
// pixels is decoded (checked before any pixel is unpacked).
bool DecodeImage(const std::string& bytes, DecodedImage& out, int maxSide = 0);
// The same as an SDL surface (the caller frees it), or null; why says what was wrong.
SDL_Surface* DecodeRasterSurface(const std::string& bytes, int maxSide, std::string& why);
// Width and height from a PNG or JPEG header (the size its decoder allocates); false for
// anything else.
bool ProbeImageSize(const std::string& bytes, int& width, int& height);
// The image as PNG file bytes (8-bit RGBA, fast to write rather than smallest); empty on failure.
std::string EncodePng(const DecodedImage& image);
// The same from rows fetched one at a time: readRow(y, row) fills row with the width x 4
// bytes r, g, b, a of row y (from the top), so the whole image never has to be held.
std::string EncodePngRows(int width, int height, const std::function<void(int, std::uint8_t*)>& readRow);

}  // namespace Platform
