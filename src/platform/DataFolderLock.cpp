/*
 * Holds an exclusive flock on a folder's lock file and remembers which file that was. Acquire
 * lists the folder with the file's device and inode, WritesAllowed compares them with what is on
 * disk now, and Release removes the entry. The list is shared by the whole process and guarded by
 * g_mutex.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/Log.h"

namespace fs = std::filesystem;

namespace Platform {

namespace {

// The locks this process holds: each one's folder (normalised) and the identity of the
// locked file.
struct Holding {
    const DataFolderLock* owner;
    std::string folder;
    dev_t device;
    ino_t inode;
    bool lost;  // the folder's ".lock" is no longer the locked file; logged once
};
std::mutex g_mutex;
std::vector<Holding> g_holdings;

// Works on the text alone: "saves/./slot" becomes "saves/slot", and links are not resolved.
std::string Normal(const std::string& folder) { return fs::path(folder).lexically_normal().string(); }

}  // namespace

DataFolderLock::Result DataFolderLock::Acquire(const std::string& folder, std::string& error) {
    // One object holds at most one folder, and the old lock is gone even if the new one fails.
    Release();
    std::error_code ec;
    // The result is not checked here, because the open below fails with a reason if the folder is
    // missing.
    fs::create_directories(folder, ec);
    const std::string path = (fs::path(folder) / kFileName).string();
    // O_CLOEXEC matters for the lock: a program started from here would otherwise inherit the
    // descriptor and could keep the lock alive. O_NOFOLLOW refuses a symbolic link.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        error = "the data folder " + folder + " cannot be used: " + std::strerror(errno);
        return Result::Unusable;
    }
    struct stat st {};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &st) != 0) {
        // Saved first, as close may change errno.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) {
            error = "the data folder " + folder + " is in use by another copy of the game";
            return Result::InUse;
        }
        error = "the data folder " + folder + " cannot be locked: " + std::strerror(why);
        return Result::Unusable;
    }
    m_fd = fd;
    std::lock_guard lock(g_mutex);
    g_holdings.push_back({this, Normal(folder), st.st_dev, st.st_ino, false});
    return Result::Held;
}

void DataFolderLock::Release() {
    if (m_fd < 0) return;
    {
        std::lock_guard lock(g_mutex);
        std::erase_if(g_holdings, [this](const Holding& h) { return h.owner == this; });
    }
    ::close(m_fd);  // also lets go of the lock
    m_fd = -1;
}

bool DataFolderLock::WritesAllowed(const std::string& folder) {
    const std::string normal = Normal(folder);
    std::lock_guard lock(g_mutex);
    // With "data" held, "data/slot1" is inside but "database" is not, since its next character is
    // no slash.
    for (Holding& h : g_holdings) {
        // The data folder itself or a folder inside it.
        const bool inside =
            normal == h.folder || (normal.size() > h.folder.size() &&
                                   normal.compare(0, h.folder.size(), h.folder) == 0 && normal[h.folder.size()] == '/');
        if (!inside) continue;
        // Once lost, a holding stays lost until it is released.
        if (h.lost) return false;
        struct stat st {};
        const std::string path = (fs::path(h.folder) / kFileName).string();
        // lstat looks at a link itself, so a link to the locked file does not pass for it.
        if (::lstat(path.c_str(), &st) == 0 && st.st_dev == h.device && st.st_ino == h.inode) return true;
        h.lost = true;
        Log::Error("the data folder " + h.folder + " is no longer locked by this copy of the game (its " + kFileName +
                   " was removed or replaced); nothing more is saved there");
        return false;
    }
    return true;
}

}  // namespace Platform
