/*
 * Has mkdtemp create a uniquely named folder, which is left for the caller to remove.
 */
#include "TempFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace Nestwick::App {

std::string MakeTempFolder(const std::string& prefix) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / (prefix + "XXXXXX")).string();
    // mkdtemp overwrites the six X's in place, so pattern then holds the real path.
    if (ec || !::mkdtemp(pattern.data())) {
        std::cerr << "nestwick: no temporary folder could be made: " << (ec ? ec.message() : std::strerror(errno))
                  << "\n";
        return {};
    }
    return pattern;
}

}  // namespace Nestwick::App
