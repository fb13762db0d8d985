#include "platform/sdl/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <zlib.h>

#include <cstring>
#include <functional>

namespace Platform {

namespace {

std::uint32_t Be(const std::string& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

}  // namespace

namespace {

enum class Raster { None, Png, Jpeg };

Raster KindOf(const std::string& b) {
    if (b.size() >= 24 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 && b.compare(12, 4, "IHDR") == 0)
        return Raster::Png;
    if (b.size() >= 4 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8)
        return Raster::Jpeg;
    return Raster::None;
}

}  // namespace

bool ProbeImageSize(const std::string& b, int& width, int& height) {
    auto done = [&](std::uint32_t w, std::uint32_t h) {
        if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return false;
        width = static_cast<int>(w);
        height = static_cast<int>(h);
        return true;
    };
    switch (KindOf(b)) {
        case Raster::Png:
            // IHDR is the first chunk, and the decoder allocates what it says.
            return done(Be(b, 16, 4), Be(b, 20, 4));
        case Raster::Jpeg: {
            // The first start-of-frame before the scan: the decoder refuses a second one.
            std::size_t at = 2;
            while (at + 9 < b.size()) {
                if (static_cast<unsigned char>(b[at]) != 0xFF) return false;
                const unsigned marker = static_cast<unsigned char>(b[at + 1]);
                if (marker == 0xFF) {
                    ++at;
                    continue;
                }
                if (marker == 0xDA) return false;  // a scan before any frame
                const std::size_t length = Be(b, at + 2, 2);
                const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
                if (sof) return done(Be(b, at + 7, 2), Be(b, at + 5, 2));
                if (length < 2) return false;
                at += 2 + length;
            }
            return false;
        }
        case Raster::None: break;
    }
    return false;
}

SDL_Surface* DecodeRasterSurface(const std::string& bytes, int maxSide, std::string& why) {
    if (bytes.size() > 0x7fffffffu) {  // SDL's memory reader takes an int size
        why = "a file of more than 2 GiB";
        return nullptr;
    }
    int w = 0, h = 0;
    if (!ProbeImageSize(bytes, w, h)) {
        why = "not a PNG or JPEG image";
        return nullptr;
    }
    if (maxSide > 0 && (w > maxSide || h > maxSide)) {
        why =
            std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " + std::to_string(maxSide) + " a side";
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The decoder of the format probed, never SDL_image's guess from the bytes.
    SDL_Surface* s = !rw ? nullptr : KindOf(bytes) == Raster::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    if (rw) SDL_RWclose(rw);
    if (s && (s->w != w || s->h != h)) {
        SDL_FreeSurface(s);  // never expected: the header is what the decoders read
        s = nullptr;
    }
    if (!s) why = IMG_GetError();
    return s;
}

bool DecodeImage(const std::string& bytes, DecodedImage& out, int maxSide) {
    out = {};
    std::string why;
    SDL_Surface* loaded = DecodeRasterSurface(bytes, maxSide, why);
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes r, g, b, a
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    const auto pitch = static_cast<std::size_t>(rgba->pitch);
    out.rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (std::size_t y = 0; y < static_cast<std::size_t>(rgba->h); ++y)
        std::memcpy(out.rgba.data() + y * rowBytes, static_cast<const std::uint8_t*>(rgba->pixels) + y * pitch,
                    rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

namespace {

void PutU32(std::string& out, std::uint32_t v) {
    const char b[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
    out.append(b, 4);
}

// A chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::string& out, const char type[4], const unsigned char* data, std::size_t size) {
    PutU32(out, static_cast<std::uint32_t>(size));
    const std::size_t typeAt = out.size();
    out.append(type, 4);
    out.append(reinterpret_cast<const char*>(data), size);
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(out.data() + typeAt), static_cast<uInt>(size + 4));
    PutU32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::string EncodePng(const DecodedImage& image) {
    if (image.Empty() ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return {};
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    return EncodePngRows(image.width, image.height, [&](int y, std::uint8_t* row) {
        std::memcpy(row, image.rgba.data() + rowBytes * static_cast<std::size_t>(y), rowBytes);
    });
}

std::string EncodePngRows(int width, int height, const std::function<void(int, std::uint8_t*)>& readRow) {
    if (width <= 0 || height <= 0) return {};
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::string png("\x89PNG\r\n\x1a\n", 8);
    unsigned char header[13] = {};
    for (int i = 0; i < 4; ++i) {
        header[i] = static_cast<unsigned char>(static_cast<std::uint32_t>(width) >> (24 - 8 * i));
        header[4 + i] = static_cast<unsigned char>(static_cast<std::uint32_t>(height) >> (24 - 8 * i));
    }
    header[8] = 8;  // bits per channel
    header[9] = 6;  // colour with alpha; compression, filter method and interlace stay 0
    PutChunk(png, "IHDR", header, sizeof header);

    // Each row but the first as its difference from the row above ("up"): screens repeat
    // rows, which then deflate to almost nothing. One fixed filter is far cheaper than
    // trying every filter on every row, and the fastest deflate level is within a few per
    // cent of the best size on drawn frames. Row by row, so only two rows and the packed
    // bytes are held, whatever the image's size.
    z_stream z{};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) return {};
    std::vector<std::uint8_t> rows[2] = {std::vector<std::uint8_t>(rowBytes), std::vector<std::uint8_t>(rowBytes)};
    std::vector<unsigned char> filtered(rowBytes + 1);
    std::vector<unsigned char> packed;
    unsigned char chunk[1 << 16];
    bool ok = true;
    for (int y = 0; ok && y <= height; ++y) {
        const bool last = y == height;
        if (!last) {
            std::uint8_t* row = rows[y % 2].data();
            readRow(y, row);
            filtered[0] = y == 0 ? 0 : 2;  // none, then up
            if (y == 0) {
                std::memcpy(filtered.data() + 1, row, rowBytes);
            } else {
                const std::uint8_t* above = rows[(y + 1) % 2].data();
                for (std::size_t i = 0; i < rowBytes; ++i)
                    filtered[1 + i] = static_cast<unsigned char>(row[i] - above[i]);
            }
            z.next_in = filtered.data();
            z.avail_in = static_cast<uInt>(filtered.size());
        }
        int r = Z_OK;
        do {  // until deflate has room to spare: all input taken (and, at the end, all written)
            z.next_out = chunk;
            z.avail_out = sizeof chunk;
            r = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            if (r == Z_STREAM_ERROR) ok = false;
            packed.insert(packed.end(), chunk, chunk + (sizeof chunk - z.avail_out));
        } while (ok && z.avail_out == 0);
        if (last && r != Z_STREAM_END) ok = false;
    }
    deflateEnd(&z);
    if (!ok || packed.size() > 0x7fffffffu) return {};
    png.reserve(png.size() + packed.size() + 24);
    PutChunk(png, "IDAT", packed.data(), packed.size());
    PutChunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace Platform
