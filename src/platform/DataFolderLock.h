#pragma once
// Keeps a second copy of the game off a data folder that one copy is using: both would rewrite
// whole save files from memory, and the second would lose what the first saved. The lock is a
// lock on the file ".lock" in the folder, which the system lets go when the holder ends, also
// when it is killed. Only the game takes it: tests and tools that use a data folder are never
// stopped by it.
#include <string>

namespace Platform {

class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock() { Release(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Creates the folder when missing. False when another holder has it (error says so in one
    // line) or it cannot be made or opened (error gives the system's reason).
    bool Acquire(const std::string& folder, std::string& error);
    void Release();
    bool Held() const { return m_fd >= 0; }

    static constexpr const char* kFileName = ".lock";

private:
    int m_fd = -1;
};

}  // namespace Platform
