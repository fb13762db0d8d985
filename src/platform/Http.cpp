/*
 * Runs web requests on one shared libcurl multi handle, without threads of its own. Start
 * configures an easy handle and files it in the transfer list; Advance drives the list, and curl
 * calls Write and Header from there to fill the request. When curl reports a transfer as ended,
 * Finish records the outcome and CheckResponse judges it. The list holds only weak references, so
 * the callers alone decide how long a request lives.
 */
#include "platform/Http.h"

#include <curl/curl.h>

#include <cstring>
#include <vector>

#include "platform/World.h"

namespace Platform {

namespace {

struct Transfer {
    CURL* easy;
    std::weak_ptr<HttpRequest> request;
};

struct MultiState {
    CURLM* multi = nullptr;
    std::vector<Transfer> transfers;
    // Frame and world of the last Advance, compared by HttpRequest::Done to avoid a second one in
    // the same frame.
    long long lastFrame = -1;
    const World* lastWorld = nullptr;

    MultiState() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    // Easy handles are detached and freed before the multi handle they belong to, and curl's
    // global state goes last.
    ~MultiState() {
        for (auto& t : transfers) {
            curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
        }
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }
};

// Built on first use, so curl's multi handle does not exist until something asks for it.
MultiState& State() {
    static MultiState state;
    return state;
}

}  // namespace

// Friend access for the curl callbacks, which see only the request.
struct HttpCallbacks {
    static size_t Write(char* data, size_t size, size_t n, void* user) {
        auto* req = static_cast<HttpRequest*>(user);
        const size_t bytes = size * n;
        // The whole chunk is refused before it is stored: with a limit of 10 and 8 bytes held, 3
        // more make 11 and stop the transfer, while 2 more just fit.
        if (req->m_body.size() + bytes > req->m_options.maxBodyBytes) {
            req->m_overLimit = true;
            return 0;  // makes curl stop with a write error
        }
        req->m_body.append(data, bytes);
        return bytes;
    }
    static size_t Header(char* data, size_t size, size_t n, void* user) {
        auto* req = static_cast<HttpRequest*>(user);
        const size_t bytes = size * n;
        // curl passes header lines without a terminating zero, hence the length test and memcmp.
        if (bytes > 5 && std::memcmp(data, "HTTP/", 5) == 0) {
            // The status line of the latest response (redirects each have one).
            std::string line(data, bytes);
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.pop_back();
            // Kept for CheckResponse, which uses it as the error text of a status outside 2xx. The
            // body restarts with each status line, so only the last response's bytes remain.
            req->m_statusLine = line;
            req->m_body.clear();
        }
        return bytes;
    }
    // Always returns a request. One that cannot start comes back already done with an error and
    // status 0, so callers poll and check it like any other.
    static std::shared_ptr<HttpRequest> Start(const std::string& url, HttpRequest::Kind kind, const HttpOptions& o) {
        auto req = std::make_shared<HttpRequest>();
        req->m_url = url;
        req->m_kind = kind;
        req->m_options = o;
        if (Http::Offline()) {
            req->m_done = true;
            req->m_error = "downloads are off in this run";
            return req;
        }
        CURL* easy = curl_easy_init();
        if (!easy) {
            req->m_done = true;
            req->m_error = "could not start a web request";
            return req;
        }
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        const char* protocols = o.httpsOnly ? "https" : "http,https";
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
        // Redirects get the same protocol list, so an https-only request cannot be led to plain
        // http.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
        // With maxRedirects at 0 a redirect is not followed: its 3xx answer becomes the final one,
        // and CheckResponse fails it.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, o.maxRedirects > 0 ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(o.maxRedirects));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, o.timeoutMs);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, o.connectTimeoutMs);
        // Lets curl give up early when the server announces too long a body; Write enforces the
        // limit on the bytes that actually arrive.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBodyBytes));
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, o.verifyTls ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, o.verifyTls ? 2L : 0L);
        // Keeps curl from using signals, which would affect the whole process, for its time-outs.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "nestwick/" BRISOLEN_VERSION);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpCallbacks::Write);
        // curl gets a raw pointer that does not keep the request alive. Advance therefore has to
        // detach the transfers of dropped requests before it lets curl run.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, req.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpCallbacks::Header);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, req.get());
        MultiState& st = State();
        if (curl_multi_add_handle(st.multi, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            req->m_done = true;
            req->m_error = "could not start a web request";
            return req;
        }
        req->m_easy = easy;
        st.transfers.push_back({easy, req});
        return req;
    }
    // Must run while the easy handle still exists, since the status is read from it; Advance frees
    // the handle afterwards.
    static void Finish(HttpRequest& req, CURLcode code) {
        CURL* easy = static_cast<CURL*>(req.m_easy);
        req.m_easy = nullptr;
        req.m_done = true;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &req.m_status);
        // Tested first because a stop by Write reaches here as a general write error, which would
        // hide the real cause.
        if (req.m_overLimit || code == CURLE_FILESIZE_EXCEEDED) {
            req.m_error = "response body over the size limit";
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            req.m_error = "request timed out";
        } else if (code != CURLE_OK) {
            req.m_error = curl_easy_strerror(code);
        }
        req.CheckResponse();
    }
};

std::shared_ptr<HttpRequest> Http::GetText(const std::string& url, const HttpOptions& options) {
    return HttpCallbacks::Start(url, HttpRequest::Kind::Text, options);
}

std::shared_ptr<HttpRequest> Http::GetImage(const std::string& url, const HttpOptions& options) {
    return HttpCallbacks::Start(url, HttpRequest::Kind::Image, options);
}

void Http::Advance() {
    MultiState& st = State();
    const World* w = World::Current();
    // Noted even when no transfer is running, so further polls in this frame do not advance again.
    // Without a world the frame is -1.
    st.lastWorld = w;
    st.lastFrame = w ? w->FrameCount() : -1;
    if (st.transfers.empty()) return;
    // Requests nobody holds any more are cancelled; the rest stay alive through the callbacks.
    std::vector<std::shared_ptr<HttpRequest>> alive;
    for (auto it = st.transfers.begin(); it != st.transfers.end();) {
        if (auto r = it->request.lock()) {
            alive.push_back(std::move(r));
            ++it;
        } else {
            curl_multi_remove_handle(st.multi, it->easy);
            curl_easy_cleanup(it->easy);
            it = st.transfers.erase(it);
        }
    }
    int running = 0;
    // Does the work that is ready and returns without waiting for the network.
    curl_multi_perform(st.multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(st.multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Handle and result are copied out now because msg is no longer valid once the handle is
        // removed from the multi handle.
        CURL* easy = msg->easy_handle;
        const CURLcode code = msg->data.result;
        for (auto it = st.transfers.begin(); it != st.transfers.end(); ++it) {
            if (it->easy != easy) continue;
            if (auto r = it->request.lock()) HttpCallbacks::Finish(*r, code);
            // Erasing invalidates the iterator, so the loop has to end here.
            st.transfers.erase(it);
            break;
        }
        curl_multi_remove_handle(st.multi, easy);
        curl_easy_cleanup(easy);
    }
}

// A dropped request still counts until the next Advance removes it.
std::size_t Http::Running() { return State().transfers.size(); }

bool HttpRequest::Done() {
    if (m_done) return true;
    MultiState& st = State();
    const World* w = World::Current();
    const long long frame = w ? w->FrameCount() : -1;
    // The world is compared as well as the frame, since two worlds can be at the same frame
    // number. With no current world every poll advances the transfers.
    if (!w || w != st.lastWorld || frame != st.lastFrame) Http::Advance();
    return m_done;
}

}  // namespace Platform
