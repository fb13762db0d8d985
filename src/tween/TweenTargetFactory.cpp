/*
 * Holds the parts of target selection that do not depend on the value kind: the type names, the
 * test for the element a type needs, and the error text for a tween left without a target. The
 * factory template's Check calls HasTargetElement and, on failure, ReportNoTarget; its Fitting
 * walks the entries of EnumInfoOf to build the advice.
 */
#include "tween/TweenTargetFactory.h"

#include "platform/DesignerError.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace Brisolen::Tween {

namespace {

// Uses the enum value as a position in the entries, so they must stay listed in value order from
// 0. A negative value becomes a huge index and gives "(unknown)".
const char* TypeName(TargetType type) {
    const auto i = static_cast<std::size_t>(type);
    const auto& entries = EnumInfoOf(type).entries;
    return i < entries.size() ? entries[i].name : "(unknown)";
}

}  // namespace

// The argument only selects the overload; its value is ignored.
const Platform::EnumInfo& EnumInfoOf(TargetType) {
    static const Platform::EnumInfo info{"TargetType",
                                         {{"Image", 0}, {"OpacityGroup", 1}, {"ElementRect", 2}, {"Text", 3}}};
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
    // Reached only by a value outside the four types, such as a number cast to TargetType.
    return false;
}

void ReportNoTarget(TargetType type, Platform::SceneObject* go, const std::string& tweenId, const char* kindName,
                    bool typeCarriesKind, const std::string& fitting) {
    if (QuietTweenReports::Active()) return;
    const std::string tween = "Tween '" + tweenId + "'";
    // Fitting joins names with ", ", so a comma means several: "Image" gives "set m_type to
    // Image", while "Image, OpacityGroup" gives "set m_type to one of Image, OpacityGroup".
    const std::string choose = fitting.empty() ? std::string("set m_type to a target type that has such values")
                               : fitting.find(',') == std::string::npos ? "set m_type to " + fitting
                                                                        : "set m_type to one of " + fitting;
    // The kind is judged before the element, because adding the element would not help a type that
    // cannot carry the values.
    if (!go)
        Platform::ReportDesignerError(nullptr, tween, "", "no scene object for its target",
                                      "set the tween's target object");
    else if (!typeCarriesKind)
        Platform::ReportDesignerError(
            go, tween, "", std::string("target type ") + TypeName(type) + " cannot carry " + kindName + " values",
            choose);
    else
        Platform::ReportDesignerError(go, tween, "",
                                      std::string("the object has no ") + TypeName(type) + " for its target",
                                      "add one to the object, or " + choose);
}

}  // namespace Brisolen::Tween
