#pragma once
// Web requests: GET of a text document or of an image, through one libcurl multi handle that
// is advanced once a frame on the main thread (nothing runs in the background). Callers keep
// the request and poll it, typically from a resumable routine:
//
//   auto req = Platform::Http::GetText(url);
//   while (!req->Done()) co_await Platform::NextFrame{};
//   if (req->Succeeded()) Use(req->Body()); else Log::Error("load failed" + req->Error());
//
// Only http and https are spoken (redirects too); TLS peers and host names are verified; every
// request has a time limit and a body size limit. Dropping the last handle to a request that is
// still running cancels it.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/sdl/ImageCodec.h"

namespace Platform {

struct HttpOptions {
    long timeoutMs = 20000;  // whole transfer, connection included
    long connectTimeoutMs = 10000;
    std::size_t maxBodyBytes = 8u << 20;  // a longer body fails the request
    bool verifyTls = true;                // off only for tests against a local server
    int maxRedirects = 5;
    bool httpsOnly = false;  // the request and every redirect: https only
    int maxImageSide = 0;    // images wider or taller are refused undecoded (0: any size)
};

class HttpRequest {
public:
    enum class Kind { Text, Image };

    // Advances the transfers (at most once a frame) and tells whether this one has ended.
    bool Done();
    // Ended with a 2xx status and a whole body (and, for an image, one that decodes).
    bool Succeeded() const { return m_done && m_error.empty(); }
    // Why it failed: a connection error, "HTTP/1.1 404 Not Found" for an error status, a time-out,
    // "response body over the size limit", or an image that does not decode. Empty on success.
    const std::string& Error() const { return m_error; }
    // The HTTP status (0 when no response arrived).
    long Status() const { return m_status; }
    const std::string& Body() const { return m_body; }
    // The decoded image of an image request that succeeded (empty otherwise).
    const DecodedImage& Image() const { return m_image; }
    const std::string& Url() const { return m_url; }
    Kind GetKind() const { return m_kind; }

private:
    friend struct HttpCallbacks;
    // Once a transfer has ended (m_error holds its own failure, if any): a status other than 2xx
    // or an image that does not decode fails it, and a failed request keeps no body.
    void CheckResponse();
    std::string m_url;
    Kind m_kind = Kind::Text;
    HttpOptions m_options;
    bool m_done = false;
    std::string m_error;
    long m_status = 0;
    std::string m_body;
    std::string m_statusLine;
    bool m_overLimit = false;
    DecodedImage m_image;
    void* m_easy = nullptr;  // CURL*, while running
};

class Http {
public:
    static std::shared_ptr<HttpRequest> GetText(const std::string& url, const HttpOptions& options = {});
    static std::shared_ptr<HttpRequest> GetImage(const std::string& url, const HttpOptions& options = {});
    // Moves every running transfer on without waiting. Called once a frame by the game loop;
    // polling a request calls it too, at most once per frame of the current world.
    static void Advance();
    // Number of transfers still running.
    static std::size_t Running();
    // Every request fails at once, without touching the network: the current world's options
    // say so (random play, whose runs must repeat exactly; the scene tool).
    static bool Offline();
};

}  // namespace Platform
