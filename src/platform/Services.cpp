#include "platform/Services.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fribidi.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/Log.h"
#include "platform/World.h"

#ifdef BRISOLEN_WEB
#include <emscripten.h>

// A new tab of the browser, which the game's page never reaches into (no opener, no referrer).
// Such a tab gives the page no answer, so whether a pop-up blocker stopped it cannot be told.
// clang-format off
EM_JS(void, brisolen_open_tab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});
// clang-format on
#endif

namespace Platform {

namespace {

std::string LowerScheme(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos) return {};
    std::string scheme = url.substr(0, colon);
    for (auto& ch : scheme) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return scheme;
}

// The store schemes that open, and the https page each stands for on a desktop: a link's part
// after "scheme://" that starts with `path` goes after `page` (the first match counts).
struct StoreLink {
    const char* scheme;
    const char* path;
    const char* page;
};
constexpr StoreLink kStoreLinks[] = {
    {"market", "search", "https://play.google.com/store/"},
    {"market", "", "https://play.google.com/store/apps/"},  // details?id=..., dev?id=...
    {"itms-apps", "", "https://"},                          // the same host and path on the web
};

std::string ReadErrno(int fd) {
    int err = 0;
    ssize_t got = 0;
    while ((got = ::read(fd, &err, sizeof err)) < 0 && errno == EINTR) {}
    return got == static_cast<ssize_t>(sizeof err) ? std::string(std::strerror(err)) : std::string();
}

}  // namespace

bool StartOpener(const char* program, const std::string& url, std::string& error) {
    // The opener runs in a grandchild (adopted by init: no zombie, and the game never waits for
    // the browser). Whether it could be started comes back through a pipe that closes on exec:
    // an errno when exec failed, nothing when it succeeded.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        error = std::strerror(errno);
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        error = std::strerror(errno);
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        ::close(report[0]);
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            const int devnull = ::open("/dev/null", O_RDWR);
            if (devnull >= 0) {
                ::dup2(devnull, STDIN_FILENO);
                ::dup2(devnull, STDOUT_FILENO);
                ::dup2(devnull, STDERR_FILENO);
            }
            char* const argv[] = {const_cast<char*>(program), const_cast<char*>(url.c_str()), nullptr};
            ::execvp(program, argv);
            const int err = errno;
            [[maybe_unused]] const ssize_t sent = ::write(report[1], &err, sizeof err);
            ::_exit(127);
        }
        if (grandchild < 0) {
            const int err = errno;
            [[maybe_unused]] const ssize_t sent = ::write(report[1], &err, sizeof err);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    error = ReadErrno(report[0]);  // returns once the grandchild has exec'd or given up
    ::close(report[0]);
    if (!error.empty()) return false;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "the opener's process ended abnormally";
        return false;
    }
    return true;
}

std::string DesktopLink(const std::string& url) {
    const std::string scheme = LowerScheme(url);
    const std::string prefix = scheme + "://";
    if (url.size() < prefix.size() || url.compare(scheme.size(), 3, "://") != 0) return url;
    const std::string rest = url.substr(prefix.size());
    for (const StoreLink& s : kStoreLinks)
        if (scheme == s.scheme && rest.rfind(s.path, 0) == 0) return s.page + rest;
    return url;
}

bool IsOpenableUrl(const std::string& url) {
    if (url.empty() || url.size() > 4096) return false;
    // No spaces or control characters: the link goes to another program as one argument.
    for (const char c : url)
        if (const auto ch = static_cast<unsigned char>(c); ch <= 0x20 || ch == 0x7f) return false;
    const std::string scheme = LowerScheme(url);
    const std::string rest = url.substr(std::min(url.size(), scheme.size() + 1));
    if (scheme == "https") return rest.size() > 2 && rest.compare(0, 2, "//") == 0 && rest[2] != '/';
    for (const StoreLink& s : kStoreLinks)
        if (scheme == s.scheme) return !rest.empty();
    return false;
}

bool OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Error("link refused (only https and store links open): " + url);
        return false;
    }
    World* world = World::Current();
    if (world) world->OpenedUrls().push_back(url);
    if (!world || world->IsHeadless()) return true;
    const std::string link = DesktopLink(url);
#ifdef BRISOLEN_WEB
    // In the browser page: a new tab, a store link as its https page.
    brisolen_open_tab(link.c_str());
#else
    std::string error;
    if (!StartOpener("xdg-open", link, error)) {
        Log::Error("link could not be opened: " + link + " (xdg-open: " + error + ")");
        return false;
    }
#endif
    return true;
}

std::string ArabicShaper::Shape(const std::string& text) {
    if (text.empty()) return text;
    std::vector<FriBidiChar> logical(text.size() + 1);
    const FriBidiStrIndex n = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, text.data(),
                                                         static_cast<FriBidiStrIndex>(text.size()), logical.data());
    bool rtl = false;
    for (FriBidiStrIndex i = 0; i < n && !rtl; ++i)
        rtl = FRIBIDI_IS_RTL(fribidi_get_bidi_type(logical[static_cast<std::size_t>(i)]));
    if (!rtl) return text;

    // Line by line, so that a line break keeps its place.
    std::vector<FriBidiChar> out;
    out.reserve(static_cast<std::size_t>(n));
    FriBidiStrIndex start = 0;
    while (start <= n) {
        FriBidiStrIndex end = start;
        while (end < n && logical[static_cast<std::size_t>(end)] != '\n') ++end;
        const FriBidiStrIndex len = end - start;
        if (len > 0) {
            std::vector<FriBidiChar> visual(static_cast<std::size_t>(len) + 1);
            FriBidiParType base = FRIBIDI_PAR_RTL;
            if (fribidi_log2vis(logical.data() + start, len, &base, visual.data(), nullptr, nullptr, nullptr)) {
                // A ligature leaves a zero-width no-break space where its second letter was.
                for (std::size_t k = 0; k < static_cast<std::size_t>(len); ++k)
                    if (visual[k] != 0xFEFF) out.push_back(visual[k]);
            } else out.insert(out.end(), logical.begin() + start, logical.begin() + end);
        }
        if (end < n) out.push_back('\n');
        start = end + 1;
    }
    // At most 4 bytes per character, plus the terminator fribidi writes.
    std::string utf8(out.size() * 4 + 1, '\0');
    const FriBidiStrIndex bytes = fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, out.data(),
                                                             static_cast<FriBidiStrIndex>(out.size()), utf8.data());
    utf8.resize(static_cast<std::size_t>(bytes));
    return utf8;
}

}  // namespace Platform
