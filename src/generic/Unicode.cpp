/*
 * Turns UTF-8 bytes into code points and back, and maps code points to lower case or to a
 * case-folded form. Next is the single decoder: Length and PrefixBytes step through it, so they
 * agree with it on what counts as one character. A byte it cannot decode becomes a value from
 * kInvalidBase up, which the case mappings leave alone and Append writes back as that byte. Fold
 * tries its own table before ToLower, which picks the Latin, Greek or Cyrillic rules by range.
 */
#include "generic/Unicode.h"

namespace Brisolen::Unicode {

namespace {

bool InRange(char32_t cp, char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; }

// Runs of case pairs where the upper-case letter sits at the even (or odd) code point and its
// lower-case partner right after it.
char32_t PairedLower(char32_t cp, char32_t lo, char32_t hi, bool upperIsEven) {
    // Zero means "not in this run", so callers can chain the runs with if; a letter that is
    // already lower case returns itself, which is nonzero and ends the search.
    if (!InRange(cp, lo, hi)) return 0;
    const bool even = (cp % 2) == 0;
    // With upperIsEven false, 0x0139 is odd and becomes 0x013A, while 0x013A stays as it is.
    return even == upperIsEven ? cp + 1 : cp;
}

struct Mapping {
    char32_t from;
    char32_t to;
};

// Latin Extended-B letters whose lower case lies elsewhere.
constexpr Mapping kLatinBIrregular[] = {
    {0x0181, 0x0253}, {0x0182, 0x0183}, {0x0184, 0x0185}, {0x0186, 0x0254}, {0x0187, 0x0188}, {0x0189, 0x0256},
    {0x018A, 0x0257}, {0x018B, 0x018C}, {0x018E, 0x01DD}, {0x018F, 0x0259}, {0x0190, 0x025B}, {0x0191, 0x0192},
    {0x0193, 0x0260}, {0x0194, 0x0263}, {0x0196, 0x0269}, {0x0197, 0x0268}, {0x0198, 0x0199}, {0x019C, 0x026F},
    {0x019D, 0x0272}, {0x019F, 0x0275}, {0x01A0, 0x01A1}, {0x01A2, 0x01A3}, {0x01A4, 0x01A5}, {0x01A7, 0x01A8},
    {0x01A9, 0x0283}, {0x01AC, 0x01AD}, {0x01AE, 0x0288}, {0x01AF, 0x01B0}, {0x01B1, 0x028A}, {0x01B2, 0x028B},
    {0x01B3, 0x01B4}, {0x01B5, 0x01B6}, {0x01B7, 0x0292}, {0x01B8, 0x01B9}, {0x01BC, 0x01BD}, {0x01C4, 0x01C6},
    {0x01C5, 0x01C6}, {0x01C7, 0x01C9}, {0x01C8, 0x01C9}, {0x01CA, 0x01CC}, {0x01CB, 0x01CC}, {0x01F1, 0x01F3},
    {0x01F2, 0x01F3}, {0x01F4, 0x01F5}, {0x01F6, 0x0195}, {0x01F7, 0x01BF}, {0x0220, 0x019E}, {0x023A, 0x2C65},
    {0x023B, 0x023C}, {0x023D, 0x019A}, {0x023E, 0x2C66}, {0x0241, 0x0242}, {0x0243, 0x0180}, {0x0244, 0x0289},
    {0x0245, 0x028C},
};

// Greek letters whose lower case is not a fixed distance away.
constexpr Mapping kGreekIrregular[] = {
    {0x0376, 0x0377}, {0x037F, 0x03F3}, {0x0386, 0x03AC}, {0x038C, 0x03CC}, {0x038E, 0x03CD}, {0x038F, 0x03CE},
    {0x03CF, 0x03D7}, {0x03F4, 0x03B8}, {0x03F7, 0x03F8}, {0x03F9, 0x03F2}, {0x03FA, 0x03FB}, {0x03FD, 0x037B},
    {0x03FE, 0x037C}, {0x03FF, 0x037D}, {0x1F59, 0x1F51}, {0x1F5B, 0x1F53}, {0x1F5D, 0x1F55}, {0x1F5F, 0x1F57},
    {0x1FBA, 0x1F70}, {0x1FBB, 0x1F71}, {0x1FBC, 0x1FB3}, {0x1FC8, 0x1F72}, {0x1FC9, 0x1F73}, {0x1FCA, 0x1F74},
    {0x1FCB, 0x1F75}, {0x1FCC, 0x1FC3}, {0x1FDA, 0x1F76}, {0x1FDB, 0x1F77}, {0x1FEA, 0x1F7A}, {0x1FEB, 0x1F7B},
    {0x1FEC, 0x1FE5}, {0x1FF8, 0x1F78}, {0x1FF9, 0x1F79}, {0x1FFA, 0x1F7C}, {0x1FFB, 0x1F7D}, {0x1FFC, 0x1FF3},
};

// Letters that fold without being upper case (and the one upper-case letter that does not fold).
constexpr Mapping kFoldOnly[] = {
    {0x00B5, 0x03BC}, {0x017F, 0x0073}, {0x0345, 0x03B9}, {0x03C2, 0x03C3}, {0x03D0, 0x03B2},
    {0x03D1, 0x03B8}, {0x03D5, 0x03C6}, {0x03D6, 0x03C0}, {0x03F0, 0x03BA}, {0x03F1, 0x03C1},
    {0x03F5, 0x03B5}, {0x1E9B, 0x1E61}, {0x1FBE, 0x03B9}, {0x0130, 0x0130},
};

// Writes out only on a match, so callers may pass an uninitialised variable but must read it only
// after true.
template <std::size_t N>
bool Lookup(const Mapping (&table)[N], char32_t cp, char32_t& out) {
    for (const Mapping& m : table)
        if (m.from == cp) {
            out = m.to;
            return true;
        }
    return false;
}

char32_t LatinLower(char32_t cp) {
    if (InRange(cp, U'A', U'Z')) return cp + 32;
    // 0x00D7 is the multiplication sign among the capitals; without the exclusion it would turn
    // into 0x00F7, the division sign.
    if (InRange(cp, 0x00C0, 0x00DE) && cp != 0x00D7) return cp + 32;
    if (cp < 0x0100) return cp;
    if (cp == 0x0130) return U'i';
    if (cp == 0x0178) return 0x00FF;
    if (char32_t r = PairedLower(cp, 0x0100, 0x012F, true)) return r;
    if (char32_t r = PairedLower(cp, 0x0132, 0x0137, true)) return r;
    // The capitals sit at odd code points in this run and in the one from 0x0179; passing true
    // would leave 0x0139 alone and turn 0x013A into 0x013B.
    if (char32_t r = PairedLower(cp, 0x0139, 0x0148, false)) return r;
    if (char32_t r = PairedLower(cp, 0x014A, 0x0177, true)) return r;
    if (char32_t r = PairedLower(cp, 0x0179, 0x017E, false)) return r;
    char32_t out;
    if (Lookup(kLatinBIrregular, cp, out)) return out;
    if (char32_t r = PairedLower(cp, 0x01CD, 0x01DC, false)) return r;
    if (char32_t r = PairedLower(cp, 0x01DE, 0x01EF, true)) return r;
    if (char32_t r = PairedLower(cp, 0x01F8, 0x021F, true)) return r;
    if (char32_t r = PairedLower(cp, 0x0222, 0x0233, true)) return r;
    if (char32_t r = PairedLower(cp, 0x0246, 0x024F, true)) return r;
    if (char32_t r = PairedLower(cp, 0x1E00, 0x1E95, true)) return r;
    // Capital sharp s maps to the single small letter and not to "ss", which keeps the mapping one
    // code point to one.
    if (cp == 0x1E9E) return 0x00DF;
    if (char32_t r = PairedLower(cp, 0x1EA0, 0x1EFF, true)) return r;
    if (InRange(cp, 0xFF21, 0xFF3A)) return cp + 32;  // full-width Latin
    return cp;
}

char32_t GreekLower(char32_t cp) {
    char32_t out;
    if (Lookup(kGreekIrregular, cp, out)) return out;
    if (InRange(cp, 0x0388, 0x038A)) return cp + 37;
    // Two ranges, because 0x03A2 is unassigned; a single range would send it to 0x03C2, the final
    // sigma.
    if (InRange(cp, 0x0391, 0x03A1) || InRange(cp, 0x03A3, 0x03AB)) return cp + 32;
    if (char32_t r = PairedLower(cp, 0x0370, 0x0373, true)) return r;
    if (char32_t r = PairedLower(cp, 0x03D8, 0x03EF, true)) return r;
    // Greek Extended: capitals sit 8 above their small letters in each block of 16.
    if (InRange(cp, 0x1F00, 0x1FAF) && (cp & 0xF) >= 8) {
        // The row is the block of 16: 0x1F1A lies in row 0x1F10 at position 0xA and maps to
        // 0x1F12, while 0x1F1E is past position 0xD of a short row and stays unchanged.
        const char32_t row = cp & 0xFFF0;
        const bool hasCapitals = row != 0x1F70;
        const bool shortRow = row == 0x1F10 || row == 0x1F40;  // six letters only
        // Row 0x1F50 has capitals only at odd positions; the table above has already answered
        // those, so what arrives here from that row must not be shifted.
        if (hasCapitals && !(shortRow && (cp & 0xF) > 0xD) && row != 0x1F50) return cp - 8;
    }
    if (InRange(cp, 0x1FB8, 0x1FB9) || InRange(cp, 0x1FD8, 0x1FD9) || InRange(cp, 0x1FE8, 0x1FE9)) return cp - 8;
    return cp;
}

char32_t CyrillicLower(char32_t cp) {
    if (InRange(cp, 0x0400, 0x040F)) return cp + 80;
    if (InRange(cp, 0x0410, 0x042F)) return cp + 32;
    // This letter's small form lies just after the next run, not beside it, and it pushes the
    // capitals of 0x04C1 to 0x04CE onto odd code points.
    if (cp == 0x04C0) return 0x04CF;
    if (char32_t r = PairedLower(cp, 0x0460, 0x0481, true)) return r;
    if (char32_t r = PairedLower(cp, 0x048A, 0x04BF, true)) return r;
    if (char32_t r = PairedLower(cp, 0x04C1, 0x04CE, false)) return r;
    if (char32_t r = PairedLower(cp, 0x04D0, 0x052F, true)) return r;
    return cp;
}

}  // namespace

// Requires i < s.size(). The first byte sets the number of continuation bytes and the top bits of
// the result: 0xC3 0xA9 starts as 3, then (3 << 6) | 0x29 gives 0xE9 and i moves by 2.
char32_t Next(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    const char32_t invalid = kInvalidBase + b0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    std::size_t extra;
    char32_t cp;
    char32_t minimum;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
        // The smallest value that needs this length; 0xC0 0x80 decodes to 0, which is below 0x80
        // and so is rejected as overlong.
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
        minimum = 0x10000;
    } else {
        // Reached by a continuation byte with no lead before it and by bytes from 0xF8 up.
        ++i;
        return invalid;
    }
    // i + extra is the index of the last byte needed, so this catches a sequence cut off by the
    // end of s before the loop reads it.
    if (i + extra >= s.size()) {
        ++i;
        return invalid;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so a valid character starting at the offending byte
            // is still decoded by a later call.
            ++i;
            return invalid;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || InRange(cp, 0xD800, 0xDFFF)) {
        ++i;
        return invalid;
    }
    i += extra + 1;
    return cp;
}

void Append(std::string& out, char32_t cp) {
    if (cp >= kInvalidBase) {
        out.push_back(static_cast<char>(cp - kInvalidBase));
        return;
    }
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
        return;
    }
    if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    }
    // The two-, three- and four-byte forms share this last byte: 0xE9 gives 0xC3 above and 0xA9
    // here.
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
}

std::size_t Length(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) Next(s, i);
    return n;
}

// Stops between characters, never inside one: for 0xC3 0xA9 0x61 and a count of 1 it returns 2.
std::size_t PrefixBytes(std::string_view s, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < s.size(); ++n) Next(s, i);
    return i;
}

char32_t ToLower(char32_t cp) {
    // A mapping added to one of the script functions takes effect only if its code point is routed
    // there by these ranges. The tests below rely on the earlier ones having returned.
    if (cp < 0x0370 || InRange(cp, 0x1E00, 0x1EFF) || InRange(cp, 0xFF21, 0xFF3A)) return LatinLower(cp);
    if (cp < 0x0400 || InRange(cp, 0x1F00, 0x1FFF)) return GreekLower(cp);
    if (cp < 0x0530) return CyrillicLower(cp);
    return cp;
}

char32_t Fold(char32_t cp) {
    char32_t out;
    // The table must win over ToLower: final sigma 0x03C2 would otherwise stay distinct from
    // 0x03C3, and 0x0130 would become i.
    if (Lookup(kFoldOnly, cp, out)) return out;
    return ToLower(cp);
}

bool IsWhiteSpace(char32_t cp) {
    // These are decoded values: a lone 0x85 byte arrives from Next as 0x110085 and is not white
    // space.
    return InRange(cp, 0x09, 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           InRange(cp, 0x2000, 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

}  // namespace Brisolen::Unicode
