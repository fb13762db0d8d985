#pragma once
// Character rules shared by the save-file readers and writer.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Brisolen::Serialization::JsonSaveChars {

// Printable ASCII other than the quote and the backslash: characters that stand for themselves
// in a JSON string.
struct PlainTable {
    bool plain[256] = {};
    constexpr PlainTable() {
        for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    }
};
inline constexpr PlainTable kPlain;
inline bool IsPlain(unsigned char c) { return kPlain.plain[c]; }

// The first character at or after p that does not stand for itself in a string, or end.
inline const char* PlainRun(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i space = _mm_set1_epi8(0x20);
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // Signed: bytes at or above 0x80 compare below the space too.
        const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)),
                                             _mm_cmplt_epi8(v, space));
        if (const int m = _mm_movemask_epi8(special)) return p + __builtin_ctz(static_cast<unsigned>(m));
    }
#endif
    while (p != end && IsPlain(static_cast<unsigned char>(*p))) ++p;
    return p;
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number's text as a value: whole numbers as 64-bit integers, then widened (so "-0" is 0),
// those beyond 64 bits and the others as doubles. False when the text is not all number or
// not finite.
inline bool NumberValue(std::string_view text, bool integer, double& out) {
    const char* last = text.data() + text.size();
    if (integer) {
        long long value = 0;
        const auto [end, ec] = std::from_chars(text.data(), last, value);
        if (ec == std::errc() && end == last) {
            out = static_cast<double>(value);
            return true;
        }
    }
    const auto [end, ec] = std::from_chars(text.data(), last, out);
    return ec == std::errc() && end == last && std::isfinite(out);
}

inline const char* SkipSpace(const char* p, const char* end) {
    while (p != end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
    return p;
}

// Length of the well-formed UTF-8 sequence at s[i] (lead byte at or above 0x80), or 0.
inline std::size_t Utf8Length(std::string_view s, std::size_t i) {
    auto cont = [&](std::size_t k, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        if (k >= s.size()) return false;
        const auto c = static_cast<unsigned char>(s[k]);
        return c >= lo && c <= hi;
    };
    const auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0xC2 && c <= 0xDF) return cont(i + 1) ? 2 : 0;
    if (c == 0xE0) return cont(i + 1, 0xA0) && cont(i + 2) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return cont(i + 1) && cont(i + 2) ? 3 : 0;
    if (c == 0xED) return cont(i + 1, 0x80, 0x9F) && cont(i + 2) ? 3 : 0;
    if (c == 0xF0) return cont(i + 1, 0x90) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return cont(i + 1) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    if (c == 0xF4) return cont(i + 1, 0x80, 0x8F) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    return 0;
}

inline void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The escape after a backslash at p (p just after it), appended to out as UTF-8; the position
// after the escape, or none when it is not a valid JSON escape (a lone surrogate included).
inline const char* DecodeEscape(const char* p, const char* end, std::string& out) {
    auto hex4 = [&](std::uint32_t& value) {
        if (end - p < 4) return false;
        value = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = *p++;
            const int d = IsDigit(c)               ? c - '0'
                          : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                                   : -1;
            if (d < 0) return false;
            value = value * 16 + static_cast<std::uint32_t>(d);
        }
        return true;
    };
    if (p == end) return nullptr;
    switch (*p++) {
        case '"': out.push_back('"'); break;
        case '\\': out.push_back('\\'); break;
        case '/': out.push_back('/'); break;
        case 'b': out.push_back('\b'); break;
        case 'f': out.push_back('\f'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'u': {
            std::uint32_t cp = 0;
            if (!hex4(cp)) return nullptr;
            if (cp >= 0xDC00 && cp <= 0xDFFF) return nullptr;
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                std::uint32_t low = 0;
                if (end - p < 2 || p[0] != '\\' || p[1] != 'u') return nullptr;
                p += 2;
                if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return nullptr;
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            }
            AppendUtf8(out, cp);
            break;
        }
        default: return nullptr;
    }
    return p;
}

// The end of a JSON number at p (strict grammar), or none. integer: no fraction or exponent.
inline const char* ScanNumber(const char* p, const char* end, bool& integer) {
    auto digits = [&] {
        if (p == end || !IsDigit(*p)) return false;
        while (p != end && IsDigit(*p)) ++p;
        return true;
    };
    if (p != end && *p == '-') ++p;
    if (p != end && *p == '0') ++p;
    else if (!digits()) return nullptr;
    integer = true;
    if (p != end && *p == '.') {
        ++p;
        if (!digits()) return nullptr;
        integer = false;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != end && (*p == '+' || *p == '-')) ++p;
        if (!digits()) return nullptr;
        integer = false;
    }
    return p;
}

}  // namespace Brisolen::Serialization::JsonSaveChars
