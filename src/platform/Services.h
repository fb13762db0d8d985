#pragma once
// Outside-world services of the platform: links, web requests and Arabic shaping.
#include <memory>
#include <string>
#include <vector>

namespace Platform {

// Opens a link in the device's browser or store app. Only https and store schemes
// ("market", "itms-apps") are accepted; the opener runs without a shell. In headless runs and
// tests the link is recorded (World::OpenedUrls) instead. False when the link is refused.
bool OpenUrl(const std::string& url);
// Whether OpenUrl would accept the link.
bool IsOpenableUrl(const std::string& url);

// Turns logical-order Arabic into joined presentation forms in right-to-left display order,
// ready to be drawn left to right. Text without right-to-left letters comes back unchanged.
struct ArabicShaper {
    static std::string Shape(const std::string& text);
};

}  // namespace Platform
