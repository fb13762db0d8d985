#include "platform/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Platform {

namespace {

WholeFile Failed(WholeFile::Failure failure, std::string error) {
    WholeFile out;
    out.failure = failure;
    out.error = std::move(error);
    return out;
}

WholeFile TooLarge(std::uintmax_t maxBytes) {
    return Failed(WholeFile::Failure::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes");
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

WholeFile ReadWholeFile(const std::string& file, std::uintmax_t maxBytes) {
    if (file.find('\0') != std::string::npos) return Failed(WholeFile::Failure::Unreadable, std::strerror(ENOENT));
    // Opened so that it cannot block: a FIFO would wait in open() for a writer that never
    // comes. Only a regular file is read: a FIFO, a device (a link to /dev/zero never ends) or a
    // socket is refused before any byte is taken.
    const Descriptor d{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (d.fd < 0) return Failed(WholeFile::Failure::Unreadable, std::strerror(errno));
    struct stat st {};
    if (::fstat(d.fd, &st) != 0) return Failed(WholeFile::Failure::Unreadable, std::strerror(errno));
    if (S_ISDIR(st.st_mode)) return Failed(WholeFile::Failure::Unreadable, std::strerror(EISDIR));
    if (!S_ISREG(st.st_mode)) return Failed(WholeFile::Failure::Unreadable, "not a regular file");
    const std::uintmax_t size = st.st_size > 0 ? static_cast<std::uintmax_t>(st.st_size) : 0;
    if (size > maxBytes) return TooLarge(maxBytes);

    WholeFile out;
    // One byte more than the size, so that the end of the file is seen by the same read.
    std::size_t length = 0;
    out.bytes.resize(size > 0 ? static_cast<std::size_t>(size) + 1 : 4096);
    for (;;) {
        const ssize_t n = ::read(d.fd, out.bytes.data() + length, out.bytes.size() - length);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Failed(WholeFile::Failure::Unreadable, std::strerror(errno));
        }
        if (n == 0) break;
        length += static_cast<std::size_t>(n);
        if (length > maxBytes) return TooLarge(maxBytes);
        if (length == out.bytes.size()) out.bytes.resize(out.bytes.size() * 2);
    }
    out.bytes.resize(length);
    return out;
}

}  // namespace Platform
