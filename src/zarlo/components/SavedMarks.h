#pragma once
// The text form in which a room saves marks the child made (dots, stamps): entries
// "x,y" or "x,y,TAG" joined by ';', x and y whole canvas units, TAG free text without ',' or
// ';' (a colour in hexadecimal). Reading skips entries that do not parse.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace Brisolen::Zarlo {

struct SavedMark {
    Platform::Vector2 pos{0.f, 0.f};
    std::string tag;
};

// Appends one entry (with a ';' before it unless out is empty).
void AppendMark(std::string& out, Platform::Vector2 pos, std::string_view tag = {});
std::vector<SavedMark> ParseMarks(std::string_view text);

}  // namespace Brisolen::Zarlo
