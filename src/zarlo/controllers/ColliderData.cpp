/*
 * Turns a reference element's current size into a named area: Generate adds a scene object under
 * the parent, then places its rect through Refresh. Size and AnchoredPos are worked out anew at
 * each call, so their results follow a reference that has been resized, while an area already
 * generated changes only through another Refresh.
 */
#include "zarlo/controllers/ColliderData.h"

#include <memory>

#include "generic/ElementRectExtensions.h"
#include "platform/ElementRect.h"
#include "platform/SceneObject.h"

namespace Brisolen::Zarlo {

const Platform::EnumInfo& EnumInfoOf(AnchorType) {
    static const Platform::EnumInfo info{"AnchorType", {{"Center", 0}, {"Top", 1}, {"Bottom", 2}}};
    return info;
}

ColliderData::ColliderData(std::string id, Platform::ElementRect* area, Platform::ElementRect*)
    : m_id(std::move(id)), m_area(area) {}

void ColliderData::Refresh(Platform::Vector2 newSize, Platform::Vector2 newPos) {
    if (!m_area) return;
    ElementRectExtensions::SetSize(m_area, newSize);
    ElementRectExtensions::SetPos(m_area, newPos);
}

Platform::Vector2 RuntimeColliderData::Size() const {
    return ElementRectExtensions::Size(m_reference) * m_sizeMultiplier;
}

Platform::Vector2 RuntimeColliderData::AnchoredPos() const {
    return GetAnchoredPos(m_anchor, ElementRectExtensions::Size(m_reference), Size());
}

Platform::Vector2 RuntimeColliderData::GetAnchoredPos(AnchorType type, Platform::Vector2 refSize,
                                                      Platform::Vector2 newSize) {
    switch (type) {
        // For a reference 100 high and an area 40 high, Top gives 50 - 20 = 30 and Bottom gives 20
        // - 50 = -30.
        case AnchorType::Top: return {0.f, refSize.y / 2.f - newSize.y / 2.f};
        case AnchorType::Bottom: return {0.f, newSize.y / 2.f - refSize.y / 2.f};
        case AnchorType::Center: break;
    }
    return {0.f, 0.f};
}

ColliderData RuntimeColliderData::Generate() const {
    // m_parent must be set. The new object is handed over to the parent's scene object; the
    // returned record holds only a plain pointer to its rect.
    Platform::SceneObject* go = m_parent->Owner()->AddChild(std::make_unique<Platform::SceneObject>(m_id));
    Platform::ElementRect* area = go->GetRect();
    ColliderData data(m_id, area, m_reference);
    data.Refresh(Size(), AnchoredPos());
    return data;
}

}  // namespace Brisolen::Zarlo
