#include "zarlo/persistence/SaveWriter.h"

#include <csignal>
#include <pthread.h>

#include "platform/FrameLoop.h"
#include "zarlo/persistence/DurableFile.h"

namespace Brisolen::Serialization {

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable()) m_thread.join();
}

void SaveWriter::Write(const std::string& path, std::string text) {
    if (!Platform::HasThreads()) {
        // No thread to hand it to (the browser page): put in place at once, inside the frame.
        if (!DurableFile(path).Write(text)) {
            std::lock_guard lock(m_mutex);
            m_failed = true;
        }
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        // The front job may be being written: only a later one is replaced.
        const bool lastIsWaiting = !m_jobs.empty() && (m_jobs.size() > 1 || !m_busy);
        if (lastIsWaiting && m_jobs.back().path == path) m_jobs.back().text = std::move(text);
        else m_jobs.push_back({path, std::move(text)});
        if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
    }
    m_wake.notify_one();
}

bool SaveWriter::Flush() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty(); });
    const bool ok = !m_failed;
    m_failed = false;
    return ok;
}

void SaveWriter::Run() {
    // Quit signals are for the main loop, which saves before it ends.
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &quit, nullptr);

    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        if (m_jobs.empty()) return;  // stopping, and nothing left to write
        m_busy = true;
        Job& job = m_jobs.front();
        lock.unlock();
        const bool written = DurableFile(job.path).Write(job.text);
        lock.lock();
        m_busy = false;
        if (!written) m_failed = true;
        m_jobs.pop_front();
        if (m_jobs.empty()) m_idle.notify_all();
    }
}

}  // namespace Brisolen::Serialization
