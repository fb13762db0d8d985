#pragma once
// A web server on 127.0.0.1 for tests, on a free port, serving canned answers from its own
// thread. Routes may be added while it runs.
#include <memory>
#include <string>

namespace Testing {

class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        double delaySeconds = 0.0;  // before answering
        bool chunked = false;       // sent without a length, in pieces
        bool held = false;          // answered only once Release() is called (or the server goes)
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Serve(const std::string& path, Answer answer);
    // "http://127.0.0.1:<port><path>"
    std::string Url(const std::string& path) const;
    int Port() const;
    // Requests received so far (held ones included).
    int Hits() const;
    // Lets every held answer go, now and from now on.
    void Release();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace Testing
