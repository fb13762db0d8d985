/*
 * Tells the scene code how to fill a SceneProbe: the names of the Flavour values, the list of
 * fields with their keys, and the registration that makes the type known to scene files.
 */
#include "SceneProbe.h"

#include "scene/ComponentRegistry.h"

namespace SceneTests {

const Platform::EnumInfo& EnumInfoOf(Flavour) {
    // Static because a reference to it is returned. Each name carries its own number, since the
    // values jump from 1 to 5.
    static const Platform::EnumInfo info{"Flavour", {{"Plain", 0}, {"Sweet", 1}, {"Sour", 5}}};
    return info;
}

void SceneProbe::VisitFields(Platform::FieldVisitor& v) {
    v("m_on", m_on);
    v("m_count", m_count);
    v("m_speed", m_speed, "units a second");
    v("m_weight", m_weight);
    v("m_label", m_label);
    v("m_offset", m_offset);
    v("m_spin", m_spin);
    v("m_tint", m_tint);
    v("m_flavour", m_flavour);
    v("m_slot", m_slot);
    v("m_shelf", m_shelf);
    v("m_numbers", m_numbers);
    v("m_flags", m_flags);
    v("m_shared", m_shared);
    v("m_target", m_target);
    v("m_rect", m_rect);
    v("m_image", m_image, "the picture shown");
    v("m_peer", m_peer);
    v("m_targets", m_targets);
    v("m_template", m_template);
}

}  // namespace SceneTests

BRISOLEN_REGISTER_COMPONENT(SceneTests::SceneProbe)
