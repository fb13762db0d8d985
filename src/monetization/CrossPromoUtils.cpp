/*
 * Turns the image addresses of a description into local file names and sprites, and decides which
 * addresses may be fetched. GetFileName answers a refused name with an empty string and
 * LoadTexture answers that with no sprite, so the two can be chained with a single check at the
 * end.
 */
#include "monetization/CrossPromoUtils.h"

#include <ctime>

#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/World.h"

namespace CrossPromo {

std::string CrossPromoUtils::GetFileName(const std::string& filePath) {
    std::string name = filePath.substr(filePath.find_last_of('/') == std::string::npos ? 0 : filePath.find_last_of('/') + 1);
    // "icon.png?raw=1" becomes "icon.png", while "icon.png?v=2" keeps its '?' and is refused
    // below.
    for (auto at = name.find("?raw=1"); at != std::string::npos; at = name.find("?raw=1")) name.erase(at, 6);
    if (name.empty() || name.front() == '.' || name.size() > kMaxFileName) return {};
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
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
    // The scheme alone is 8 characters long, so something has to follow it.
    if (url.rfind("https://", 0) == 0) return url.size() > 8;
    Platform::World* w = Platform::World::Current();
    if (!w || !w->IsHeadless()) return false;
    // The closing ':' or '/' keeps out longer host names that merely begin with localhost.
    for (const char* local : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"})
        if (url.rfind(local, 0) == 0) return true;
    return false;
}

}  // namespace CrossPromo
