#pragma once
// A save file that survives crashes and damage.
//
// Writing: the new text goes to "<name>.new" (written, flushed and synced, renamed into place),
// the current file becomes "<name>.bak", and "<name>.new" becomes the file; the folder is
// synced after the last rename. A crash at any moment leaves the file whole with its old or its
// new content, or (between the two renames) missing with the old content in "<name>.bak".
//
// Reading (once at start-up): a file that exists but cannot be read as its record is never
// overwritten: it is moved aside to "<name>.corrupt-<UTC time>" and the reason is logged; then
// "<name>.bak" is read instead and, when it reads, copied back as the file. A missing file is
// restored from a readable "<name>.new" (a crash between the two renames), else from a readable
// "<name>.bak". Files over MaxBytes are damaged. Of the damaged files moved aside, the
// MaxKeptAside newest per save file are kept.
#include <cstddef>
#include <functional>
#include <string>

#include "platform/PersistentData.h"

namespace Brisolen::Serialization {

class DurableFile {
public:
    // Larger files are treated as damaged, without reading them.
    static constexpr long long MaxBytes = 16LL * 1024 * 1024;
    // Damaged files kept aside per save file (its own and its backup's); older ones are removed.
    static constexpr std::size_t MaxKeptAside = 3;

    // Fills the caller's record from a file's text; returns "" when it reads, else the reason
    // it does not.
    using Reader = std::function<std::string(const std::string& text)>;

    // path: a full path; the file lies in its parent folder.
    explicit DurableFile(const std::string& path);

    // False when the new text could not be put in place: the line saying why is logged, or,
    // when failure is given, left there for the caller to log (or not).
    bool Write(const std::string& text, std::string* failure = nullptr);
    // False when neither the file nor its backup reads; the reader has then been called with
    // every candidate that was tried.
    bool Read(const Reader& reader);
    bool Exists() const;
    // Writes a copy of text beside the file as a damaged one ("<name>.corrupt-<UTC time>",
    // counted among the MaxKeptAside); returns its name, or "" when it could not be written.
    std::string KeepAside(const std::string& text);
    // Removes the file, its backup and any half-written new file.
    void Delete();

    const std::string& Name() const { return m_name; }
    std::string BackupName() const { return m_name + ".bak"; }
    std::string NewName() const { return m_name + ".new"; }

private:
    // "" when the named file reads; text receives its content.
    std::string TryRead(const std::string& name, const Reader& reader, std::string& text) const;
    // False when the file could not be renamed (it is then left where it is).
    bool MoveAside(const std::string& name, const std::string& reason);
    // A free name "<name>.corrupt-<UTC time>[-n]" for a file set aside.
    std::string AsideName(const std::string& name) const;
    void RemoveLeftovers();
    void PruneAside();

    Platform::PersistentData m_folder;
    std::string m_name;
};

}  // namespace Brisolen::Serialization
