/*
 * Runs an HTTP server on a background thread and answers GET requests from a map of paths. Tests
 * fill the map through Serve while request handlers read it, both under one mutex; the hit count
 * is atomic and needs no lock. A handler copies its answer out first, so a held or slow reply does
 * not keep Serve waiting.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace Testing {

struct LoopbackServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = -1;
    std::mutex mutex;
    std::map<std::string, Answer> routes;
    std::atomic<int> hits{0};
    std::condition_variable released;
    bool isReleased = false;  // under mutex
};

LoopbackServer::LoopbackServer() : m_impl(std::make_unique<Impl>()) {
    Impl* impl = m_impl.get();
    impl->server.Get(".*", [impl](const httplib::Request& req, httplib::Response& res) {
        // Counted before the lookup, so requests that end in 404 count too.
        ++impl->hits;
        Answer a;
        {
            std::lock_guard<std::mutex> lock(impl->mutex);
            auto it = impl->routes.find(req.path);
            if (it == impl->routes.end()) {
                res.status = 404;
                res.set_content("no such page", "text/plain");
                return;
            }
            a = it->second;
        }
        if (a.held) {
            // The wait gives up the mutex while it sleeps, so Release can set the flag. A request
            // that arrives after Release finds the flag set and passes straight through.
            std::unique_lock<std::mutex> lock(impl->mutex);
            impl->released.wait(lock, [impl] { return impl->isReleased; });
        }
        if (a.delaySeconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(a.delaySeconds));
        res.status = a.status;
        if (a.chunked) {
            // The provider runs after this handler has returned, so it shares ownership of the
            // body instead of referring to the local answer.
            auto body = std::make_shared<std::string>(a.body);
            res.set_chunked_content_provider(a.contentType, [body](size_t offset, httplib::DataSink& sink) {
                if (offset >= body->size()) {
                    sink.done();
                    return true;
                }
                // A body of 600 bytes goes out as 256, 256 and 88; the call at offset 600 then
                // ends the stream.
                const size_t n = std::min<size_t>(256, body->size() - offset);
                sink.write(body->data() + offset, n);
                return true;
            });
        } else {
            res.set_content(a.body, a.contentType.c_str());
        }
    });
    // One request per connection: a client's idle kept-alive connection would hold up stop().
    impl->server.set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the port is known, and never written again, by
    // the time requests are handled.
    impl->port = impl->server.bind_to_any_port("127.0.0.1");
    impl->thread = std::thread([impl] { impl->server.listen_after_bind(); });
    while (!impl->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    Release();  // a held answer would keep its worker, and so stop(), waiting
    m_impl->server.stop();
    // stop() makes the listening call return, which lets the join finish. The thread uses Impl, so
    // it must have ended before Impl is destroyed.
    if (m_impl->thread.joinable()) m_impl->thread.join();
}

void LoopbackServer::Serve(const std::string& path, Answer answer) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->routes[path] = std::move(answer);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_impl->port) + path;
}

void LoopbackServer::Release() {
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        m_impl->isReleased = true;
    }
    m_impl->released.notify_all();
}

int LoopbackServer::Port() const { return m_impl->port; }
int LoopbackServer::Hits() const { return m_impl->hits.load(); }

}  // namespace Testing
