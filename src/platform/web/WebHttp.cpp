// Web requests in the browser page: the page's fetch, with the desktop's limits (the whole
// transfer's time, the body's size, https only where asked, the image's pixel size). The page
// has no threads: a fetch runs in the browser and its result is handed to the game between
// frames, where Done() sees it. The browser speaks TLS and verifies it (verifyTls cannot turn
// that off), and follows redirects itself; with httpsOnly a response that ends anywhere but on
// https fails.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/Http.h"
#include "platform/World.h"

// clang-format off
EM_JS(void, brisolen_fetch_start, (int id, const char* url, int timeoutMs, double maxBytes, int httpsOnly), {
    var target = UTF8ToString(url);
    var fetches = Module.brisolenFetches || (Module.brisolenFetches = {});
    var abort = new AbortController();
    fetches[id] = abort;
    var timedOut = false;
    var timer = setTimeout(function() { timedOut = true; abort.abort(); }, timeoutMs);
    function finish(status, statusLine, body, error) {
        clearTimeout(timer);
        if (!fetches[id]) return;  // cancelled
        delete fetches[id];
        var bodyPtr = 0, bodyLen = 0;
        if (body && body.length) {
            bodyLen = body.length;
            bodyPtr = _malloc(bodyLen);
            HEAPU8.set(body, bodyPtr);
        }
        var line = allocateUTF8(statusLine || "");
        var err = allocateUTF8(error || "");
        _brisolen_fetch_done(id, status, line, bodyPtr, bodyLen, err);
    }
    if (httpsOnly && !/^https:/i.test(target)) { setTimeout(function() { finish(0, "", null, "only https is allowed"); }, 0); return; }
    fetch(target, {signal: abort.signal, credentials: "omit", redirect: "follow", cache: "no-store"}).then(function(response) {
        var line = "HTTP " + response.status + (response.statusText ? " " + response.statusText : "");
        if (httpsOnly && response.url && !/^https:/i.test(response.url)) { abort.abort(); finish(response.status, line, null, "redirected away from https"); return; }
        var length = Number(response.headers.get("content-length") || 0);
        if (length > maxBytes) { abort.abort(); finish(response.status, line, null, "response body over the size limit"); return; }
        if (!response.body) return response.arrayBuffer().then(function(b) {
            b = new Uint8Array(b);
            if (b.length > maxBytes) finish(response.status, line, null, "response body over the size limit");
            else finish(response.status, line, b, "");
        });
        var reader = response.body.getReader();
        var parts = [], total = 0;
        function pump() {
            return reader.read().then(function(chunk) {
                if (chunk.done) {
                    var all = new Uint8Array(total), at = 0;
                    parts.forEach(function(p) { all.set(p, at); at += p.length; });
                    finish(response.status, line, all, "");
                    return;
                }
                total += chunk.value.length;
                if (total > maxBytes) { abort.abort(); finish(response.status, line, null, "response body over the size limit"); return; }
                parts.push(chunk.value);
                return pump();
            });
        }
        return pump();
    }).catch(function(e) {
        finish(0, "", null, timedOut ? "request timed out" : "could not reach the server (" + (e && e.message ? e.message : e) + ")");
    });
});

EM_JS(void, brisolen_fetch_cancel, (int id), {
    var fetches = Module.brisolenFetches || {};
    if (fetches[id]) { fetches[id].abort(); delete fetches[id]; }
});
// clang-format on

namespace Platform {

namespace {

struct FetchState {
    std::map<int, std::weak_ptr<HttpRequest>> running;
    int nextId = 1;
};

FetchState& State() {
    static FetchState state;
    return state;
}

}  // namespace

struct HttpCallbacks {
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
        FetchState& st = State();
        const int id = st.nextId++;
        st.running[id] = req;
        brisolen_fetch_start(id, url.c_str(), static_cast<int>(o.timeoutMs), static_cast<double>(o.maxBodyBytes),
                             o.httpsOnly ? 1 : 0);
        return req;
    }

    static void Finish(HttpRequest& req, long status, std::string statusLine, std::string body, std::string error) {
        req.m_done = true;
        req.m_status = status;
        req.m_statusLine = std::move(statusLine);
        req.m_body = std::move(body);
        req.m_error = std::move(error);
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
    // Requests nobody holds any more are cancelled; results arrive through brisolen_fetch_done.
    FetchState& st = State();
    for (auto it = st.running.begin(); it != st.running.end();) {
        if (it->second.expired()) {
            brisolen_fetch_cancel(it->first);
            it = st.running.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t Http::Running() { return State().running.size(); }

bool HttpRequest::Done() { return m_done; }

}  // namespace Platform

// A fetch ended (called by the page between frames). The strings and the body were allocated
// for this call and are freed here.
extern "C" EMSCRIPTEN_KEEPALIVE void brisolen_fetch_done(int id, int status, char* statusLine, unsigned char* body,
                                                         int bodyLength, char* error) {
    Platform::FetchState& st = Platform::State();
    const auto it = st.running.find(id);
    if (it != st.running.end()) {
        if (auto req = it->second.lock())
            Platform::HttpCallbacks::Finish(
                *req, status, statusLine,
                body ? std::string(reinterpret_cast<char*>(body), static_cast<std::size_t>(bodyLength)) : std::string(),
                error);
        st.running.erase(it);
    }
    std::free(statusLine);
    std::free(body);
    std::free(error);
}
