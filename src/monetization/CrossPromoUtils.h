#pragma once
// Helpers of the cross promotion: icon file names, icon images kept in the data folder, the
// clock, and which addresses may be fetched and opened.
#include <string>

namespace Platform {
class Sprite;
}

namespace CrossPromo {

class CrossPromoUtils {
public:
    static constexpr const char* kFolder = "crosspromo";
    static constexpr std::size_t kMaxFileName = 64;

    // The icon's file name: the last path segment of img with every "?raw=1" removed. Empty
    // when that name is not safe to write: empty, starting with '.', longer than 64 characters,
    // or holding anything but letters, digits, '.', '-' and '_'.
    static std::string GetFileName(const std::string& filePath);
    // "crosspromo/" + fileName in the data folder as a sprite, or none when the file is missing.
    // The same name gives the same sprite for the rest of the run (a changed image under an
    // unchanged name is never fetched again anyway).
    static Platform::Sprite* LoadTexture(const std::string& fileName);
    // Whole seconds since 1970-01-01 00:00 UTC.
    static long long GetCurrentSecond();
    // Whether a description or image may be fetched from url: https; or plain http to this
    // machine in a headless run (tests and the demo tour serve from loopback).
    static bool IsFetchable(const std::string& url);
};

}  // namespace CrossPromo
