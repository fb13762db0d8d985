/*
 * Turns an image address into a plain file name, loads the file of that name from the data folder,
 * and decides which addresses may be fetched. A name that fails the checks in GetFileName comes
 * out empty, and LoadTexture answers an empty name with null, so the two can be chained without a
 * check between them.
 */
#include "monetization/CrossPromoUtils.h"

#include <ctime>
#include <string_view>

#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/World.h"

namespace CrossPromo {

std::string CrossPromoUtils::GetFileName(const std::string& filePath) {
    std::string name =
        filePath.substr(filePath.find_last_of('/') == std::string::npos ? 0 : filePath.find_last_of('/') + 1);
    // The search starts again from the front after each removal, so a mark formed by the removal
    // itself goes too: "?raw?raw=1=1" becomes "?raw=1" and then nothing.
    for (auto at = name.find("?raw=1"); at != std::string::npos; at = name.find("?raw=1")) name.erase(at, 6);
    if (name.empty() || name.front() == '.' || name.size() > kMaxFileName) return {};
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '-' || c == '_';
        if (!ok) return {};
    }
    return name;
}

Platform::Sprite* CrossPromoUtils::LoadTexture(const std::string& fileName) {
    Platform::World* w = Platform::World::Current();
    if (!w || fileName.empty()) return nullptr;
    return w->GetResources().FileSprite(w->Data().PathOf(std::string(kFolder) + "/" + fileName));
}

long long CrossPromoUtils::GetCurrentSecond() { return static_cast<long long>(std::time(nullptr)); }

bool CrossPromoUtils::IsFetchable(const std::string& url) {
    // The scheme alone is 8 characters, so at least one more must follow it.
    if (url.rfind("https://", 0) == 0) return url.size() > 8;
    Platform::World* w = Platform::World::Current();
    if (!w || !w->IsHeadless()) return false;
    // Plain http only to this machine: the host is parsed, not matched as a prefix, so that
    // "http://127.0.0.1:@elsewhere/" (a user name before the real host) is refused.
    constexpr std::string_view scheme = "http://";
    if (url.rfind(scheme, 0) != 0) return false;
    const std::string_view rest = std::string_view(url).substr(scheme.size());
    // The authority ends at the first '/', '?' or '#': "localhost:8080/a.png" gives
    // "localhost:8080", split below into host and port. With no colon the whole authority is the
    // host, and "localhost:" is refused for its empty port.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find_first_of("@\\%") != std::string_view::npos) return false;
    const std::size_t colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    if (colon != std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string_view::npos)
            return false;
    }
    return host == "127.0.0.1" || host == "localhost";
}

}  // namespace CrossPromo
