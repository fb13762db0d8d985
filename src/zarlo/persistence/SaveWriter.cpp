#include "zarlo/persistence/SaveWriter.h"

#include <pthread.h>
#include <algorithm>
#include <csignal>
#include <filesystem>

#include "platform/DataFolderLock.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/QuitSignal.h"
#include "platform/SaveNotice.h"
#include "zarlo/persistence/DurableFile.h"

namespace Brisolen::Serialization {

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(m_mutex);
        QueueDue(true);  // one last try of what the disk refused
        m_stop = true;
    }
    m_wake.notify_one();
    WriteInline();
    if (m_thread.joinable()) m_thread.join();
}

void SaveWriter::Queue(const std::string& path, std::string text) {
    // The front job may be being written: only a later one is replaced.
    const bool lastIsWaiting = !m_jobs.empty() && (m_jobs.size() > 1 || !m_busy);
    if (lastIsWaiting && m_jobs.back().path == path) m_jobs.back().text = std::move(text);
    else m_jobs.push_back({path, std::move(text)});
    if (Platform::HasThreads() && !m_thread.joinable()) m_thread = std::thread([this] { Run(); });
}

void SaveWriter::QueueDue(bool every) {
    const Clock::time_point now = m_now();
    for (auto& [path, trouble] : m_trouble) {
        if (!trouble.kept || (!every && now < trouble.retryAt)) continue;
        trouble.kept = false;
        Queue(path, std::move(trouble.text));
        trouble.text.clear();
    }
}

void SaveWriter::Write(const std::string& path, std::string text) {
    {
        std::lock_guard lock(m_mutex);
        auto trouble = m_trouble.find(path);
        if (trouble != m_trouble.end() && m_now() < trouble->second.retryAt) {
            trouble->second.kept = true;  // waits for its back-off
            trouble->second.text = std::move(text);
        } else {
            if (trouble != m_trouble.end()) {
                trouble->second.kept = false;
                trouble->second.text.clear();
            }
            Queue(path, std::move(text));
        }
        QueueDue(false);
    }
    m_wake.notify_one();
    WriteInline();
}

bool SaveWriter::Flush() {
    {
        std::lock_guard lock(m_mutex);
        QueueDue(true);  // asked for the files to be in place: no back-off waits
    }
    m_wake.notify_one();
    WriteInline();
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty(); });
    const bool ok = m_trouble.empty() && !m_failed;
    m_failed = false;
    return ok;
}

void SaveWriter::WriteInline() {
    // Where there is no thread to hand the texts to (the browser page), they are put in place
    // at once, inside the frame.
    if (Platform::HasThreads()) return;
    std::unique_lock lock(m_mutex);
    while (!m_jobs.empty()) {
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        Put(job, lock);
    }
    m_idle.notify_all();
}

void SaveWriter::Put(Job& job, std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    // A folder another copy of the game has taken over is not written (its line is said once,
    // by the lock); nor is the text kept.
    const bool ours = Platform::DataFolderLock::WritesAllowed(std::filesystem::path(job.path).parent_path().string());
    std::string failure;
    const bool written = ours && DurableFile(job.path).Write(job.text, &failure);
    lock.lock();
    auto trouble = m_trouble.find(job.path);
    if (written && trouble != m_trouble.end()) {
        Platform::Log::Info(job.path + " is saved again");
        m_trouble.erase(trouble);
    } else if (!written && ours) {
        const Clock::time_point now = m_now();
        if (trouble == m_trouble.end()) {
            Platform::Log::Error(failure);
            Platform::SaveNotice::Raise(failure);
            trouble = m_trouble.emplace(job.path, Trouble{}).first;
            trouble->second.retryAt = now + FirstBackOff;
        } else if (now >= trouble->second.retryAt) {
            // A try the back-off let through: the next wait is twice as long. (Tries asked
            // for by Flush, or queued before the trouble began, leave it.)
            Trouble& t = trouble->second;
            t.backOff = std::min(t.backOff * 2, LongestBackOff);
            t.retryAt = now + t.backOff;
        }
        // A newer text already queued or kept for the file replaces this one.
        Trouble& t = trouble->second;
        const bool newerQueued = std::any_of(m_jobs.begin() + (m_busy ? 1 : 0), m_jobs.end(),
                                             [&](const Job& j) { return j.path == job.path; });
        if (!t.kept && !newerQueued) {
            t.kept = true;
            t.text = std::move(job.text);
        }
    } else if (!written) {
        m_failed = true;
    }
}

void SaveWriter::Run() {
    // Quit signals are for the main loop, which saves before it ends.
    sigset_t quit;
    sigemptyset(&quit);
    for (const int signal : Platform::QuitSignal::kSignals) sigaddset(&quit, signal);
    pthread_sigmask(SIG_BLOCK, &quit, nullptr);

    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        if (m_jobs.empty()) return;  // stopping, and nothing left to write
        m_busy = true;
        Job& job = m_jobs.front();  // stays first while written: a later text cannot replace it
        Put(job, lock);
        m_busy = false;
        m_jobs.pop_front();
        if (m_jobs.empty()) m_idle.notify_all();
    }
}

}  // namespace Brisolen::Serialization
