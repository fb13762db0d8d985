/*
 * Builds small WAV files byte by byte, many with false sizes, and checks what ReadClipDuration
 * makes of them. The helpers nest: Le32 encodes numbers, Chunk puts a header on a body, and Wav
 * wraps the chunks in a RIFF header. Each case is written to one temporary file and read back.
 */
#include "platform/Audio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TestWorld.h"

namespace {

// Least significant byte first, as RIFF stores numbers: 1000 is 0x3E8 and becomes E8 03 00 00.
std::string Le32(std::uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i) & 0xFF);
    return s;
}
// The claimed size is separate from the body, so a header can promise more or less than follows.
std::string Chunk(const std::string& id, std::uint32_t claimed, const std::string& body) { return id + Le32(claimed) + body; }
// A "fmt " body of 16 bytes at 1000 bytes a second.
std::string Fmt() { return Chunk("fmt ", 16, std::string(8, '\x01') + Le32(1000) + std::string(4, '\x01')); }
std::string Wav(const std::string& chunks) { return "RIFF" + Le32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks; }

}  // namespace

// Every header must be answered (a duration, or -1 for unreadable) without looping or reading
// past the end of the file.
TEST(ReadClipDuration, HostileWavHeadersEndTheChunkWalk) {
    const struct {
        const char* what;
        std::string bytes;
        // Duration is data bytes over the byte rate: 500 / 1000 = 0.5, and with 250 bytes present
        // 0.25 whatever the header claims. In the wrapping case 0xFFFFFFF7 plus 8 header bytes and
        // 1 pad byte is 0 in 32 bits, so a walk using that sum would stay in place.
        float duration;
    } cases[] = {
        {"well formed: 500 bytes of data", Wav(Fmt() + Chunk("data", 500, std::string(500, '\0'))), 0.5f},
        {"20 bytes: a chunk size that wraps to nothing", Wav(Chunk("junk", 0xFFFFFFF7u, "")), -1.f},
        {"odd size that wraps with its pad byte", Wav(Chunk("junk", 0xFFFFFFFFu, "") + Fmt()), -1.f},
        {"a chunk that claims more than the file", Wav(Chunk("LIST", 0x7FFFFFF0u, "abc") + Fmt()), -1.f},
        {"data that claims more than is there", Wav(Fmt() + Chunk("data", 0xFFFFFFF0u, std::string(250, '\0'))), 0.25f},
        {"fmt that ends early", Wav(Chunk("fmt ", 16, "\x01\x01")), -1.f},
        {"fmt shorter than its rate field", Wav(Chunk("fmt ", 4, "abcd") + Chunk("data", 4, "abcd")), -1.f},
        {"header cut inside the first chunk header", Wav("fmt"), -1.f},
        {"data before any fmt", Wav(Chunk("data", 4, "abcd") + Fmt()), -1.f},
        {"RIFF without WAVE", "RIFF" + Le32(4) + "AVI ", -1.f},
    };
    const std::string dir = Testing::MakeTempFolder("wav");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir + "/clip.wav";
        // The unnamed stream closes at the end of this statement, so the bytes are on file before
        // the read below.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_FLOAT_EQ(Platform::ReadClipDuration(path), c.duration);
    }
    std::filesystem::remove_all(dir);
}
