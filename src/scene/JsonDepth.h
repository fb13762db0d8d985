#pragma once
// A quick check of JSON text before it is parsed, so that hostile nesting is refused without
// the parser's recursion.
#include <string_view>

namespace Brisolen::Scene {

// Whether arrays and objects in the text nest deeper than limit (counted outside strings; the
// text need not be valid JSON).
bool JsonNestedDeeperThan(std::string_view text, int limit);

}  // namespace Brisolen::Scene
