#pragma once
// The writable data folder. Names are plain relative paths inside it ("zrldata.txt",
// "crosspromo/icon.png"); a name that is absolute or climbs out with ".." is refused.
#include <optional>
#include <string>
#include <vector>

#include "platform/WholeFile.h"

namespace Platform {

// The steps of a write or rename, in the order they happen.
enum class WriteStep {
    Written,       // the bytes are in a temporary file (write only)
    FileSynced,    // that file is synced (write only)
    Renamed,       // the file is under its new name
    FolderSynced,  // the folder is synced (unless the rename was told not to)
};

class PersistentData {
public:
    // Called after every step of every write and rename, on the thread that made it; none by
    // default. For tests that end a process at a chosen step.
    using StepHook = void (*)(WriteStep step);
    static void SetStepHook(StepHook hook);

    explicit PersistentData(std::string folder = "");
    // --data-dir, else $XDG_DATA_HOME/nestwick, else ~/.local/share/nestwick.
    static std::string DefaultFolder();

    const std::string& Folder() const { return m_folder; }
    // Full path of a name inside the folder, or empty when the name is refused.
    std::string PathOf(const std::string& name) const;

    // The content of a regular file of at most maxBytes bytes, else none; why (when given)
    // then says what was wrong ("No such file or directory", "not a regular file", "larger
    // than N bytes").
    std::optional<std::string> Read(const std::string& name, std::uintmax_t maxBytes = kNoSizeCap,
                                    std::string* why = nullptr) const;
    // Atomic: a temporary file in the same folder, written, flushed and synced, renamed over
    // the target, then the folder synced. On failure the old file is left whole and false is
    // returned. Write, Rename and Delete refuse (errno ESTALE) once the game's lock on the
    // folder is no longer its lock file (DataFolderLock).
    bool Write(const std::string& name, const std::string& content);
    bool Exists(const std::string& name) const;
    bool Delete(const std::string& name);
    // Renames within the folder (replacing the target), then syncs the folder unless told not
    // to (a caller that syncs it after a later step of the same change).
    bool Rename(const std::string& from, const std::string& to, bool syncFolder = true);
    bool Copy(const std::string& from, const std::string& to);
    bool MakeFolder(const std::string& name);
    // Plain file names in a sub-folder ("" for the folder itself), sorted.
    std::vector<std::string> List(const std::string& subFolder = "") const;
    // Removes the temporary files that writes cut short (the process killed mid-write) left in
    // a sub-folder ("" for the folder itself): names ending in kTemporaryMark and six
    // characters. Only for a folder that nothing else is writing into at the time.
    void RemoveTemporaryFiles(const std::string& subFolder = "");
    static constexpr const char* kTemporaryMark = ".tmp-";
    // Size in bytes, or -1 when missing.
    long long Size(const std::string& name) const;

    // A seam for tests of a disk that refuses writes or is full: while it holds an errno value
    // (EACCES, ENOSPC, ...), every Write of every data folder fails with it, leaving the old
    // file whole, as the system would; 0 ends it. Process-wide (tests run as root, so
    // permissions cannot be relied on). After a failed Write, errno tells why.
    static void FailWritesWith(int error);

private:
    std::string m_folder;
};

}  // namespace Platform
