// What the desktop's and the browser's web requests share: the judgement of a response.
#include "platform/Http.h"

#include "platform/World.h"

namespace Platform {

bool Http::Offline() {
    const World* world = World::Current();
    // Without a current world requests may use the network.
    return world && world->Options().offline;
}

// An error already set by the transfer wins over the checks here.
void HttpRequest::CheckResponse() {
    if (m_error.empty() && (m_status < 200 || m_status >= 300)) {
        // Falls back to the number when no status line was kept.
        m_error = m_statusLine.empty() ? "HTTP status " + std::to_string(m_status) : m_statusLine;
    } else if (m_error.empty() && m_kind == Kind::Image && !DecodeImage(m_body, m_image, m_options.maxImageSide)) {
        int w = 0, h = 0;
        const int limit = m_options.maxImageSide;
        // Probing the size tells an oversized image from a broken one: with a limit of 2048,
        // 4096x100 is reported as too large, while 2048x2048 is within it.
        m_error = limit > 0 && ProbeImageSize(m_body, w, h) && (w > limit || h > limit)
                      ? "the downloaded image is " + std::to_string(w) + "x" + std::to_string(h) +
                            " pixels, over the limit of " + std::to_string(limit)
                      : "the downloaded image could not be decoded";
    }
    if (!m_error.empty()) m_body.clear();
}

}  // namespace Platform
