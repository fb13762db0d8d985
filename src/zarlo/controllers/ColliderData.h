#pragma once
// The named areas of a collider: areas set by the designer, and recipes for areas generated at
// run time from the size of another element.
#include <string>

#include "platform/ElementRect.h"
#include "platform/Fields.h"
#include "platform/Math.h"

namespace Brisolen::Zarlo {

// One named area. Its rectangle in root space is what collides; its id is matched by
// triggers and saved under "collider_area" by an object that sticks to it.
struct ColliderData {
    std::string m_id;
    Platform::ElementRect* m_area = nullptr;

    ColliderData() = default;
    // reference is not kept.
    ColliderData(std::string id, Platform::ElementRect* area, Platform::ElementRect* reference = nullptr);

    // Size first (about the pivot), then the anchored position.
    void Refresh(Platform::Vector2 newSize, Platform::Vector2 newPos);

    template <class V>
    void Fields(V& v) {
        v("m_id", m_id, "the area's id and its scene object's name");
        v("m_area", m_area, "the rect that is the area");
    }
};

// Vertical anchoring of a generated area against its reference. Stored in scene files.
enum class AnchorType { Center = 0, Top = 1, Bottom = 2 };
const Platform::EnumInfo& EnumInfoOf(AnchorType);

// A recipe for an area generated at run time: a new element named m_id under m_parent, sized
// as m_reference times m_sizeMultiplier and anchored by m_anchor.
struct RuntimeColliderData {
    Platform::ElementRect* m_reference = nullptr;
    Platform::ElementRect* m_parent = nullptr;
    std::string m_id;
    Platform::Vector2 m_sizeMultiplier{1.f, 1.f};
    AnchorType m_anchor = AnchorType::Center;

    // Creates the area's scene object under m_parent (local placement kept) and sizes it.
    ColliderData Generate() const;
    // The area's size and anchored position, from the reference's current size.
    Platform::Vector2 Size() const;
    Platform::Vector2 AnchoredPos() const;
    // x is 0; y puts the area's top (Top) or bottom (Bottom) edge on the reference's, or 0.
    static Platform::Vector2 GetAnchoredPos(AnchorType type, Platform::Vector2 refSize, Platform::Vector2 newSize);

    template <class V>
    void Fields(V& v) {
        v("m_reference", m_reference, "the element whose size the area copies");
        v("m_parent", m_parent, "where the generated area is placed");
        v("m_id", m_id, "the area's id and its scene object's name");
        v("m_sizeMultiplier", m_sizeMultiplier, "per-axis factor on the reference size");
        v("m_anchor", m_anchor, "where the generated area sits on the reference (Center, corners or edges)");
    }
};

}  // namespace Brisolen::Zarlo
