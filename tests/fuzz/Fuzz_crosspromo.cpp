// The downloaded cross-promotion description on arbitrary text: it reads or is refused without
// harm, and every icon name taken from it is a plain file name inside the icon folder (at most
// 64 letters, digits, '.', '-' and '_', not starting with '.'), and no link it holds that the
// link opener accepts has another scheme than https, market or itms-apps.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "monetization/CrossPromoPersister.h"
#include "monetization/CrossPromoUtils.h"
#include "platform/Log.h"
#include "platform/Services.h"

using CrossPromo::CrossPromoUtils;

namespace {

void CheckIcon(const CrossPromo::IconData& icon) {
    const std::string name = CrossPromoUtils::GetFileName(icon.img);
    if (!name.empty()) {
        if (name.size() > CrossPromoUtils::kMaxFileName || name[0] == '.') std::abort();
        for (const char c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') std::abort();
    }
    if (Platform::IsOpenableUrl(icon.url)) {
        std::string scheme = icon.url.substr(0, icon.url.find(':'));
        for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (scheme != "https" && scheme != "market" && scheme != "itms-apps") std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CrossPromo::CrossPromoPersister persister;
    if (!persister.SetDownloadedData(std::string(reinterpret_cast<const char*>(data), size))) return 0;
    for (const auto& icon : persister.DownloadedData().banners) CheckIcon(icon);
    for (const auto& icon : persister.DownloadedData().popups) CheckIcon(icon);
    return 0;
}
