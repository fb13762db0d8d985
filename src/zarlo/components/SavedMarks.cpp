/*
 * Writes marks as text and reads them back through whole numbers, so a position of 12.6 returns as
 * 13.
 */
#include "zarlo/components/SavedMarks.h"

#include <charconv>
#include <cmath>

namespace Brisolen::Zarlo {

namespace {

// The whole text must be a number: "12px", an empty text and a value too large for int are
// refused.
bool ParseInt(std::string_view s, int& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && !s.empty();
}

// Whole units, kept within what a saved number may hold.
int Whole(float v) {
    // The limits are applied before the cast, as a float beyond int's range has no valid
    // conversion; 5e9 becomes 1000000000.
    if (!std::isfinite(v)) return 0;
    if (v > 1e9f) return 1000000000;
    if (v < -1e9f) return -1000000000;
    return static_cast<int>(std::lround(v));
}

}  // namespace

void AppendMark(std::string& out, Platform::Vector2 pos, std::string_view tag) {
    if (!out.empty()) out += ';';
    out += std::to_string(Whole(pos.x));
    out += ',';
    out += std::to_string(Whole(pos.y));
    if (!tag.empty()) {
        out += ',';
        out += tag;
    }
}

std::vector<SavedMark> ParseMarks(std::string_view text) {
    std::vector<SavedMark> marks;
    while (!text.empty()) {
        const std::size_t semi = text.find(';');
        std::string_view entry = text.substr(0, semi);
        // The text moves on before the entry is checked, so skipping a bad entry cannot loop
        // forever.
        text = semi == std::string_view::npos ? std::string_view() : text.substr(semi + 1);
        const std::size_t c1 = entry.find(',');
        if (c1 == std::string_view::npos) continue;
        const std::size_t c2 = entry.find(',', c1 + 1);
        int x = 0, y = 0;
        // In "3,4,ff" c1 is 1 and c2 is 3, so y takes 3 - 1 - 1 = 1 character.
        if (!ParseInt(entry.substr(0, c1), x) ||
            !ParseInt(entry.substr(c1 + 1, c2 == std::string_view::npos ? std::string_view::npos : c2 - c1 - 1), y))
            continue;
        SavedMark m;
        m.pos = {static_cast<float>(x), static_cast<float>(y)};
        if (c2 != std::string_view::npos) m.tag = std::string(entry.substr(c2 + 1));
        marks.push_back(std::move(m));
    }
    return marks;
}

}  // namespace Brisolen::Zarlo
