#pragma once
// Outside-world services of the platform: links, web requests and Arabic shaping.
#include <memory>
#include <string>
#include <vector>

namespace Platform {

// Opens a link in the device's browser or store app. Only https and store schemes
// ("market", "itms-apps") are accepted; the opener runs without a shell. A desktop has no
// store app, so a store link opens its https page there (DesktopLink). In headless runs and
// tests the link, as asked, is recorded (World::OpenedUrls) instead. False, with an error
// line, when the link is refused or the opener could not be started.
bool OpenUrl(const std::string& url);
// Whether OpenUrl would accept the link.
bool IsOpenableUrl(const std::string& url);
// The link a desktop opens: a store link becomes the store's https page of the same app,
// developer or search; any other link comes back as it is.
std::string DesktopLink(const std::string& url);
// Starts program (found on PATH) with the link as its one argument, without a shell and
// without waiting for it. False, with the reason in error, when it could not be started.
bool StartOpener(const char* program, const std::string& url, std::string& error);

// Turns logical-order Arabic into joined presentation forms in right-to-left display order,
// ready to be drawn left to right. Text without right-to-left letters comes back unchanged.
struct ArabicShaper {
    static std::string Shape(const std::string& text);
};

}  // namespace Platform
