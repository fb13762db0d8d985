/*
 * Keeps named files inside one data folder and replaces them so that a reader finds either the old
 * content or the new, whole. PathOf turns names into paths, an empty path standing for a refused
 * name, and Write, Rename and Delete also ask DataFolderLock before they touch the disk. Write
 * goes through a temporary file, and Stepped reports progress to the test hook and, in the web
 * build, to the browser's storage. The fault value and the hook are shared by the whole process.
 */
#include "platform/PersistentData.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/DataFolderLock.h"
#include "platform/Log.h"
#include "platform/WholeFile.h"
#ifdef BRISOLEN_WEB
#include "platform/web/WebStorage.h"
#endif

namespace fs = std::filesystem;

namespace Platform {

namespace {

std::atomic<int> g_failWrites{0};  // PersistentData::FailWritesWith
std::atomic<PersistentData::StepHook> g_stepHook{nullptr};

void Stepped(WriteStep step) {
#ifdef BRISOLEN_WEB
    // A file changed its name or was put in place: the browser's storage is to be synced.
    if (step == WriteStep::Renamed) Web::Storage::MarkChanged();
#endif
    // Loaded once into a local, so a SetStepHook(nullptr) on another thread can't null it between
    // the test and the call.
    if (const PersistentData::StepHook hook = g_stepHook.load(std::memory_order_relaxed)) hook(step);
}

bool IsSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
    fs::path p(name);
    // Whole parts are compared, so "a..b.txt" passes, while "sub/../x.txt" is refused although it
    // would stay inside the folder.
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

bool SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    Stepped(WriteStep::FolderSynced);
    return ok;
}

bool WriteAll(int fd, const std::string& content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write may take fewer bytes than asked: if 4 of 10 are taken, p moves on by 4 and the
        // loop goes round for the other 6.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

void PersistentData::SetStepHook(StepHook hook) { g_stepHook.store(hook, std::memory_order_relaxed); }

PersistentData::PersistentData(std::string folder) : m_folder(folder.empty() ? DefaultFolder() : std::move(folder)) {
    std::error_code ec;
    fs::create_directories(m_folder, ec);
}

std::string PersistentData::DefaultFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "nestwick").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local/share/nestwick").string();
    return (fs::temp_directory_path() / "nestwick").string();
}

std::string PersistentData::PathOf(const std::string& name) const {
    if (!IsSafeName(name)) return {};
    return (fs::path(m_folder) / name).string();
}

std::optional<std::string> PersistentData::Read(const std::string& name, std::uintmax_t maxBytes,
                                                std::string* why) const {
    const std::string path = PathOf(name);
    if (path.empty()) {
        if (why) *why = "a name outside the data folder";
        return std::nullopt;
    }
    WholeFile read = ReadWholeFile(path, maxBytes);
    if (!read.Ok()) {
        if (why) *why = read.error;
        return std::nullopt;
    }
    return std::move(read.bytes);
}

bool PersistentData::Write(const std::string& name, const std::string& content) {
    const std::string path = PathOf(name);
    if (path.empty()) {
        Log::Error("refused to write outside the data folder: " + name);
        return false;
    }
    if (const int fault = g_failWrites.load()) {
        errno = fault;
        return false;
    }
    if (!DataFolderLock::WritesAllowed(m_folder)) {
        errno = ESTALE;
        return false;
    }
    const fs::path target(path);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    // The temporary file sits beside the target because rename can't cross file systems. mkstemp
    // replaces the six X's, so "a.txt" is first written as something like "a.txt.tmp-Qx81bZ".
    std::string tmp = target.string() + kTemporaryMark + "XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    bool written = WriteAll(fd, content);
    if (written) {
        Stepped(WriteStep::Written);
        // Synced before the rename, or a power cut could leave the target's name on a file whose
        // bytes never reached the disk.
        written = ::fsync(fd) == 0;
        if (written) Stepped(WriteStep::FileSynced);
    }
    // Saved at once, since close and unlink below may overwrite errno; the first failure is the
    // one the caller gets.
    int why = errno;
    const bool closed = ::close(fd) == 0;
    if (written && !closed) why = errno;
    // The rename runs only when the earlier steps succeeded; otherwise the temporary file is
    // removed and the target stays untouched.
    if (!written || !closed || ::rename(tmp.c_str(), target.c_str()) != 0) {
        if (written && closed) why = errno;
        ::unlink(tmp.c_str());
        errno = why;
        return false;
    }
    Stepped(WriteStep::Renamed);
    SyncFolder(target.parent_path());
    return true;
}

void PersistentData::FailWritesWith(int error) { g_failWrites = error; }

bool PersistentData::Exists(const std::string& name) const {
    const std::string path = PathOf(name);
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

bool PersistentData::Delete(const std::string& name) {
    const std::string path = PathOf(name);
    std::error_code ec;
    const bool removed = !path.empty() && DataFolderLock::WritesAllowed(m_folder) && fs::remove(path, ec);
#ifdef BRISOLEN_WEB
    // Stepped marks the change only for renames, so a deletion has to do it here.
    if (removed) Web::Storage::MarkChanged();
#endif
    return removed;
}

bool PersistentData::Rename(const std::string& from, const std::string& to, bool syncFolder) {
    const std::string a = PathOf(from), b = PathOf(to);
    if (a.empty() || b.empty() || !DataFolderLock::WritesAllowed(m_folder)) return false;
    if (::rename(a.c_str(), b.c_str()) != 0) return false;
    Stepped(WriteStep::Renamed);
    if (syncFolder) SyncFolder(fs::path(b).parent_path());
    return true;
}

// Holds the whole content in memory, and gets its atomic replacement and lock check from Write.
bool PersistentData::Copy(const std::string& from, const std::string& to) {
    auto content = Read(from);
    return content && Write(to, *content);
}

bool PersistentData::MakeFolder(const std::string& name) {
    const std::string path = PathOf(name);
    std::error_code ec;
    if (path.empty()) return false;
    fs::create_directories(path, ec);
    // create_directories gives false for a folder that already exists, so the result comes from a
    // look at the disk instead.
    return fs::is_directory(path, ec);
}

std::vector<std::string> PersistentData::List(const std::string& subFolder) const {
    std::vector<std::string> out;
    // PathOf refuses an empty name, so the folder itself is taken directly.
    const std::string path = subFolder.empty() ? m_folder : PathOf(subFolder);
    std::error_code ec;
    if (path.empty() || !fs::is_directory(path, ec)) return out;
    for (auto& e : fs::directory_iterator(path, ec))
        if (e.is_regular_file(ec)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

void PersistentData::RemoveTemporaryFiles(const std::string& subFolder) {
    const std::string mark = kTemporaryMark;
    const std::string prefix = subFolder.empty() ? "" : subFolder + "/";
    // List has finished reading the folder before the first deletion. For "save.txt.tmp-a1B2c3",
    // 19 characters long, the mark is looked for at 19 - 5 - 6 = 8, right after "save.txt"; a name
    // made of the mark and six characters alone is left.
    for (const std::string& file : List(subFolder))
        if (file.size() > mark.size() + 6 && file.compare(file.size() - mark.size() - 6, mark.size(), mark) == 0)
            Delete(prefix + file);
}

long long PersistentData::Size(const std::string& name) const {
    const std::string path = PathOf(name);
    std::error_code ec;
    if (path.empty()) return -1;
    const auto s = fs::file_size(path, ec);
    return ec ? -1 : static_cast<long long>(s);
}

}  // namespace Platform
