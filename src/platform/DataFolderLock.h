#pragma once
// Keeps a second copy of the game off a data folder that one copy is using: both would rewrite
// whole save files from memory, and the second would lose what the first saved. The lock is a
// lock on the file ".lock" in the folder, which the system lets go when the holder ends, also
// when it is killed. Only the game takes it: tests and tools that use a data folder are never
// stopped by it.
//
// The lock holds only while ".lock" is still the file locked: deleting the folder, or only its
// ".lock", lets a second copy in. So while a lock is held, every write into its folder first
// checks that the folder's ".lock" is still the locked file; once it is not, that line is
// logged once and nothing more is written there by this copy (WritesAllowed).
#include <string>

namespace Platform {

class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock() { Release(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    enum class Result {
        Held,      // taken
        InUse,     // another holder has it: error says so in one line
        Unusable,  // the folder or its lock file cannot be made or opened (read-only, full,
                   // not a folder): error gives the system's reason; nothing can be written there
    };
    // Creates the folder when missing.
    Result Acquire(const std::string& folder, std::string& error);
    void Release();
    bool Held() const { return m_fd >= 0; }

    // False once the lock this process holds on folder (a data folder's path, as given to
    // Acquire) is no longer on that folder's ".lock"; true for folders without a lock held
    // here. Any thread.
    static bool WritesAllowed(const std::string& folder);

    static constexpr const char* kFileName = ".lock";

private:
    int m_fd = -1;
};

}  // namespace Platform
