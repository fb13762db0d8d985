#pragma once
// Stand-in of the platform's online-services framework: initialised once at start-up with an
// environment name; the initialisation completes on a later frame and nothing waits for it.
// Set to fail ("OnlineServices": {"initFails": true} in the ads settings file), starting it
// throws, as the real framework may.
#include <string>

namespace Brisolen::Monetization::Sdk::OnlineServices {

inline constexpr const char* kService = "OnlineServices";

// Throws std::runtime_error when the service is set to fail.
void Initialize(const std::string& environmentName);
bool IsInitialized();

}  // namespace Brisolen::Monetization::Sdk::OnlineServices
