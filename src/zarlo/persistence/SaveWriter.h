#pragma once
// Puts save texts in place on a thread of its own, so that a save costs the main thread only
// the encoding. The thread writes the bytes it is handed through DurableFile and touches
// nothing else; texts are put in place in the order they were handed over, so a crash leaves
// the files as some prefix of the saves made (each file whole: its old or its new content).
//
//   SaveWriter writer;
//   writer.Write("/data/zrldata.txt", std::move(text));   // returns at once
//   writer.Flush();                                       // every text handed over is in place
//
// The destructor waits for the texts still queued; nothing handed over is lost at quit. Where
// the platform has no threads (the browser page), Write puts the text in place before it returns.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace Brisolen::Serialization {

class SaveWriter {
public:
    SaveWriter() = default;
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;
    ~SaveWriter();

    // Queues text to replace the file at path (a full path). A text for the same file that
    // is last in the queue and not yet begun is replaced by this one: it would be overwritten
    // at once.
    void Write(const std::string& path, std::string text);
    // Waits until every text handed over has been put in place or has failed (failures are
    // logged by the write). False when a write failed since the last Flush.
    bool Flush();

private:
    struct Job {
        std::string path;
        std::string text;
    };
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake;  // a job was queued, or the writer is to stop
    std::condition_variable m_idle;  // the queue ran empty
    std::deque<Job> m_jobs;          // the front one is being written while m_busy
    bool m_busy = false;
    bool m_stop = false;
    bool m_failed = false;
    std::thread m_thread;  // started by the first Write
};

}  // namespace Brisolen::Serialization
