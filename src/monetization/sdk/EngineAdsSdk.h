#pragma once
// Stand-in of the engine maker's own ad network: initialisation with a game id and a listener,
// loads and shows by placement id with listeners, and metadata records (privacy mode, user
// settings). Listeners are called on a later frame; one that is gone by then is skipped.
#include <map>
#include <string>

#include "monetization/sdk/StandInAds.h"

namespace Brisolen::Monetization::Sdk::EngineAds {

inline constexpr const char* kNetwork = "Tavrim Ads";
inline constexpr bool kFitForChildren = true;  // has a family audience mode

enum class InitializationError { InternalError, InvalidArgument, AdBlockerDetected };
enum class LoadError { Initialization, NoFill, InternalError };
enum class ShowError { NotInitialized, NotReady, InternalError };
enum class ShowCompletionState { Completed, Skipped, Unknown };

const char* NameOf(ShowError error);

class IInitializationListener {
public:
    virtual ~IInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(InitializationError error, const std::string& message) = 0;
    Lifeline lifeline;
};

class ILoadListener {
public:
    virtual ~ILoadListener() = default;
    virtual void OnAdLoaded(const std::string& placementId) = 0;
    virtual void OnFailedToLoad(const std::string& placementId, LoadError error, const std::string& message) = 0;
    Lifeline lifeline;
};

class IShowListener {
public:
    virtual ~IShowListener() = default;
    virtual void OnShowFailure(const std::string& placementId, ShowError error, const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placementId) = 0;
    virtual void OnShowClick(const std::string& placementId) = 0;
    virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
    Lifeline lifeline;
};

// One metadata record: a category and its key/value pairs.
class MetaData {
public:
    explicit MetaData(std::string category) : m_category(std::move(category)) {}
    void Set(const std::string& key, const std::string& value) { m_values[key] = value; }
    const std::string& Category() const { return m_category; }
    const std::map<std::string, std::string>& Values() const { return m_values; }

private:
    std::string m_category;
    std::map<std::string, std::string> m_values;
};

bool IsInitialized();
void Initialize(const std::string& gameId, bool testMode, IInitializationListener* listener);
void Load(const std::string& placementId, ILoadListener* listener);
void Show(const std::string& placementId, IShowListener* listener);
void SetMetaData(const MetaData& data);

}  // namespace Brisolen::Monetization::Sdk::EngineAds
