#pragma once
// UTF-8 decoding and the letter-case rules of the scripts the game ships: Latin (with its
// accented letters, Latin Extended-A/B and the Vietnamese letters), Greek (monotonic and
// polytonic) and Cyrillic. Letters of other scripts have no case and map to themselves.
#include <cstddef>
#include <string>
#include <string_view>

namespace Brisolen::Unicode {

// Code points above this stand for single bytes that are not valid UTF-8 (0x110000 + byte):
// they never equal a real character and are written back unchanged.
constexpr char32_t kInvalidBase = 0x110000;

// Decodes the code point at s[i] and moves i past it. Malformed, overlong or surrogate
// sequences yield kInvalidBase + the first byte and move i by one.
char32_t Next(std::string_view s, std::size_t& i);
// Appends cp as UTF-8 (an invalid-byte stand-in appends its byte).
void Append(std::string& out, char32_t cp);
// Number of code points (each invalid byte counts as one).
std::size_t Length(std::string_view s);
// Byte offset of the first `count` code points (s.size() when s is shorter).
std::size_t PrefixBytes(std::string_view s, std::size_t count);

// Simple lower-case mapping (one code point to one).
char32_t ToLower(char32_t cp);
// Simple case folding: ToLower plus the letters that fold without being upper case
// (final sigma, micro sign, long s, Greek symbol forms). Dotted capital I has no simple folding.
char32_t Fold(char32_t cp);
// White space as the trimming rules see it (ASCII controls 9..13, space, NEL, no-break spaces,
// the typographic spaces, line and paragraph separators, ideographic space).
bool IsWhiteSpace(char32_t cp);

}  // namespace Brisolen::Unicode
