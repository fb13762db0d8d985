#pragma once
// Reading a whole file in one call, with an optional size cap, and the system's own reason
// when it cannot be read.
#include <cstdint>
#include <limits>
#include <string>

namespace Platform {

struct WholeFile {
    enum class Failure {
        None,        // bytes hold the whole file
        Unreadable,  // missing, a folder or other non-regular file, no permission, a read error: error gives the reason
        TooLarge,    // more than the cap; nothing was kept
    };
    std::string bytes;
    Failure failure = Failure::None;
    std::string error;  // empty when read; else the system's reason ("No such file or directory")

    bool Ok() const { return failure == Failure::None; }
};

inline constexpr std::uintmax_t kNoSizeCap = std::numeric_limits<std::uintmax_t>::max();

// The bytes of file, which must be a regular file (a FIFO, a device or a socket is refused,
// and opening never blocks). A file of more than maxBytes bytes is refused: unread when its
// size says so up front, and dropped as soon as the read passes the cap when it grows while
// read (or reports no size, as the files of /proc do).
WholeFile ReadWholeFile(const std::string& file, std::uintmax_t maxBytes = kNoSizeCap);

}  // namespace Platform
