#pragma once
#include <string>

namespace Nestwick::App {

// A new empty folder under the system's temporary folder, its name starting with prefix;
// empty (and said on standard error) on failure.
std::string MakeTempFolder(const std::string& prefix);

}  // namespace Nestwick::App
