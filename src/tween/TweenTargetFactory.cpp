#include "tween/TweenTargetFactory.h"

#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace Brisolen::Tween {

namespace {

const char* TypeName(TargetType type) {
    const int i = static_cast<int>(type);
    const auto& entries = EnumInfoOf(type).entries;
    return i >= 0 && i < static_cast<int>(entries.size()) ? entries[i].name : "(unknown)";
}

}  // namespace

const Platform::EnumInfo& EnumInfoOf(TargetType) {
    static const Platform::EnumInfo info{"TargetType", {{"Image", 0}, {"OpacityGroup", 1}, {"ElementRect", 2}, {"Text", 3}}};
    return info;
}

bool HasTargetElement(TargetType type, const Platform::SceneObject* go) {
    if (!go) return false;
    switch (type) {
        case TargetType::Image: return go->GetComponent<Platform::Image>() != nullptr;
        case TargetType::OpacityGroup: return true;
        case TargetType::ElementRect: return go->GetRect() != nullptr;
        case TargetType::Text: return go->GetComponent<Platform::Text>() != nullptr;
    }
    return false;
}

void ReportNoTarget(TargetType type, Platform::SceneObject* go, const std::string& tweenId, const char* kindName,
                    bool typeCarriesKind) {
    if (QuietTweenReports::Active()) return;
    std::string text = "Tween '" + tweenId + "'";
    if (!go) {
        text += ": no scene object for its target";
    } else if (!typeCarriesKind) {
        text += " on " + go->Path() + ": target type " + TypeName(type) + " cannot carry " + kindName + " values";
    } else {
        text += " on " + go->Path() + ": the object has no " + TypeName(type) + " for its target";
    }
    Platform::Log::Error(text);
}

}  // namespace Brisolen::Tween
