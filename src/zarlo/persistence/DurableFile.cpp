#include "zarlo/persistence/DurableFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/Log.h"

namespace Brisolen::Serialization {

namespace {

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &utc);
    return buf;
}

std::string FolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

}  // namespace

DurableFile::DurableFile(const std::string& path)
    : m_folder(FolderOf(path)), m_name(std::filesystem::path(path).filename().string()) {}

bool DurableFile::Write(const std::string& text, std::string* failure) {
    const auto fail = [failure](const std::string& line) {
        if (failure) *failure = line;
        else Platform::Log::Error(line);
        return false;
    };
    errno = 0;
    if (!m_folder.Write(NewName(), text)) {
        const std::string why = errno ? std::strerror(errno) : "unknown reason";
        return fail("could not write " + m_folder.PathOf(m_name) + " (" + why + "); the previous file is kept");
    }
    // The folder is synced once, after the second rename: a crash before that keeps the old
    // file, or the old file as the backup with the new one complete beside it, or the new one.
    if (m_folder.Exists(m_name) && !m_folder.Rename(m_name, BackupName(), false))
        Platform::Log::Error("could not keep the previous " + m_name + " as " + BackupName());
    if (!m_folder.Rename(NewName(), m_name)) return fail("could not put the new " + m_name + " in place");
    return true;
}

bool DurableFile::Read(const Reader& reader) {
    RemoveLeftovers();
    std::string text;
    bool keepMain = false;
    if (m_folder.Exists(m_name)) {
        const std::string reason = TryRead(m_name, reader, text);
        if (reason.empty()) return true;
        // A damaged file that cannot be moved aside is not replaced by the backup either.
        if (!MoveAside(m_name, reason)) keepMain = true;
    }
    // A crash between the two renames of a write leaves no file but a complete "<name>.new"
    // (it was synced before the first rename): it is newer than the backup.
    if (!keepMain && m_folder.Exists(NewName())) {
        if (TryRead(NewName(), reader, text).empty()) {
            if (m_folder.Rename(NewName(), m_name)) Platform::Log::Info(m_name + " restored from " + NewName());
            else Platform::Log::Error("could not restore " + m_name + " from " + NewName());
            return true;
        }
        m_folder.Delete(NewName());
    }
    if (!m_folder.Exists(BackupName())) return false;
    const std::string reason = TryRead(BackupName(), reader, text);
    if (!reason.empty()) {
        MoveAside(BackupName(), reason);
        return false;
    }
    if (keepMain) return true;
    if (m_folder.Write(m_name, text)) Platform::Log::Info(m_name + " restored from " + BackupName());
    else Platform::Log::Error("could not restore " + m_name + " from " + BackupName());
    return true;
}

bool DurableFile::Exists() const { return m_folder.Exists(m_name); }

void DurableFile::Delete() {
    m_folder.Delete(m_name);
    m_folder.Delete(BackupName());
    m_folder.Delete(NewName());
}

std::string DurableFile::TryRead(const std::string& name, const Reader& reader, std::string& text) const {
    // Capped as it is read: a size asked for first says nothing of a device or a FIFO.
    std::string why;
    auto content = m_folder.Read(name, static_cast<std::uintmax_t>(MaxBytes), &why);
    if (!content) return why;
    text = std::move(*content);
    return reader(text);
}

std::string DurableFile::AsideName(const std::string& name) const {
    const std::string base = name + ".corrupt-" + UtcStamp();
    std::string aside = base;
    for (int n = 1; m_folder.Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    return aside;
}

std::string DurableFile::KeepAside(const std::string& text) {
    const std::string aside = AsideName(m_name);
    if (!m_folder.Write(aside, text)) return "";
    PruneAside();
    return aside;
}

bool DurableFile::MoveAside(const std::string& name, const std::string& reason) {
    const std::string aside = AsideName(name);
    if (m_folder.Rename(name, aside)) {
        Platform::Log::Error(m_folder.PathOf(name) + " cannot be read (" + reason + "); moved aside to " + aside);
        PruneAside();
        return true;
    }
    Platform::Log::Error(m_folder.PathOf(name) + " cannot be read (" + reason + ") and could not be moved aside");
    return false;
}

void DurableFile::RemoveLeftovers() {
    // Half-written files of a save that was cut short: the temporary files of the atomic write
    // ("<name>.tmp-...", "<name>.new.tmp-..."), and "<name>.new" beside a whole file (a crash
    // before the first rename: the file still holds the save before it).
    const bool mainThere = m_folder.Exists(m_name);
    for (const std::string& file : m_folder.List())
        if ((mainThere && file == NewName()) || StartsWith(file, NewName() + ".tmp-") ||
            StartsWith(file, m_name + ".tmp-"))
            m_folder.Delete(file);
}

void DurableFile::PruneAside() {
    // Names end in "<UTC stamp>" or "<UTC stamp>-<n>"; newest first by stamp, then by n.
    struct Aside {
        std::string file, stamp;
        long n = 0;
    };
    std::vector<Aside> found;
    for (const std::string& file : m_folder.List()) {
        for (const std::string& prefix : {m_name + ".corrupt-", BackupName() + ".corrupt-"}) {
            if (!StartsWith(file, prefix)) continue;
            const std::string rest = file.substr(prefix.size());
            const std::size_t dash = rest.find('-');
            Aside a{file, rest.substr(0, dash)};
            if (dash != std::string::npos) a.n = std::strtol(rest.c_str() + dash + 1, nullptr, 10);
            found.push_back(std::move(a));
        }
    }
    if (found.size() <= MaxKeptAside) return;
    std::sort(found.begin(), found.end(),
              [](const Aside& a, const Aside& b) { return a.stamp != b.stamp ? a.stamp > b.stamp : a.n > b.n; });
    for (std::size_t i = MaxKeptAside; i < found.size(); ++i) m_folder.Delete(found[i].file);
}

}  // namespace Brisolen::Serialization
