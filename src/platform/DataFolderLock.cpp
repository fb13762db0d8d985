/*
 * Holds an exclusive flock on a file in the data folder for as long as m_fd stays open, so a
 * second copy of the game is refused.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Platform {

bool DataFolderLock::Acquire(const std::string& folder, std::string& error) {
    Release();
    std::error_code ec;
    // The result isn't checked here: if the folder is unusable, the open below fails and reports
    // it.
    std::filesystem::create_directories(folder, ec);
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "the data folder " + folder + " cannot be used: " + std::strerror(errno);
        return false;
    }
    // LOCK_NB makes a taken lock fail at once instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may change errno.
        const int why = errno;
        ::close(fd);
        error = why == EWOULDBLOCK ? "the data folder " + folder + " is in use by another copy of the game"
                                   : "the data folder " + folder + " cannot be locked: " + std::strerror(why);
        return false;
    }
    m_fd = fd;
    return true;
}

void DataFolderLock::Release() {
    if (m_fd < 0) return;
    ::close(m_fd);  // also lets go of the lock
    m_fd = -1;
}

}  // namespace Platform
