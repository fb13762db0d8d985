#pragma once
// Puts save texts in place on a thread of its own, so that a save costs the main thread only
// the encoding. The thread writes the bytes it is handed through DurableFile and touches
// nothing else; texts are put in place in the order they were handed over, so a crash leaves
// the files as some prefix of the saves made (each file whole: its old or its new content).
//
//   SaveWriter writer;
//   writer.Write("/data/zrldata.txt", std::move(text));   // returns at once
//   writer.Flush();                                       // every text handed over is tried
//
// A file that cannot be written (a full or read-only disk) keeps its newest text and is tried
// again, quietly, with a back-off: not before 1 s has passed, then 2 s, 4 s ... up to 64 s
// between tries; a text handed over meanwhile replaces the one kept and waits for the same
// time. The first failure of a file is logged (and raises the SaveNotice); the next ones are
// not; a write that works again says so in one line. A file whose data folder is no longer
// locked by this game (DataFolderLock) is not written at all.
//
// The destructor tries every text still queued or kept once more; nothing handed over is lost
// at quit that the disk would take. Where the platform has no threads (the browser page), Write
// and Flush put the texts in place before they return.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace Brisolen::Serialization {

class SaveWriter {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration FirstBackOff = std::chrono::seconds(1);
    static constexpr Clock::duration LongestBackOff = std::chrono::seconds(64);

    // now: the clock of the back-off (tests pass their own).
    explicit SaveWriter(std::function<Clock::time_point()> now = Clock::now) : m_now(std::move(now)) {}
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    ~SaveWriter();

    // Queues text to replace the file at path (a full path). A text for the same file that
    // is last in the queue and not yet begun is replaced by this one: it would be overwritten
    // at once. A file in its back-off keeps the text for its next try.
    void Write(const std::string& path, std::string text);
    // Waits until every text handed over and every kept one (back-off or not) has been tried.
    // False when some file's newest text is not in place (or was not written since the last
    // Flush because its folder is no longer this game's).
    bool Flush();

private:
    struct Job {
        std::string path;
        std::string text;
    };
    // A file that could not be written.
    struct Trouble {
        std::string text;                        // its newest text not yet written; empty once queued
        bool kept = false;                       // text waits for retryAt
        Clock::time_point retryAt;               // not tried again before
        Clock::duration backOff = FirstBackOff;  // the wait that retryAt ends
    };
    void Run();
    // Queues the kept texts whose back-off has passed (all of them when every is set).
    void QueueDue(bool every);
    void Queue(const std::string& path, std::string text);
    // Without threads: puts every queued text in place now.
    void WriteInline();
    // Puts one text in place (the lock let go meanwhile) and keeps the books of its file.
    void Put(Job& job, std::unique_lock<std::mutex>& lock);

    std::function<Clock::time_point()> m_now;
    std::mutex m_mutex;
    std::condition_variable m_wake;            // a job was queued, or the writer is to stop
    std::condition_variable m_idle;            // the queue ran empty
    std::deque<Job> m_jobs;                    // the front one is being written while m_busy
    std::map<std::string, Trouble> m_trouble;  // by path
    bool m_busy = false;
    bool m_stop = false;
    bool m_failed = false;  // a text was dropped, its folder not ours, since the last Flush
    std::thread m_thread;   // started by the first job
};

}  // namespace Brisolen::Serialization
