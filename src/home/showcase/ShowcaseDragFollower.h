#pragma once
// Showcase piece: its element follows Drag events aimed at it (through its object's pointer
// event trigger), so a scripted or real drag moves it by the pointer's movement.
#include "platform/Component.h"

namespace Tanglepod::Nestwick {

class ShowcaseDragFollower final : public Platform::Component {
    BRISOLEN_COMPONENT(ShowcaseDragFollower)
public:
    bool m_bringToFront = true;

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_bringToFront", m_bringToFront, "drawn above its siblings once a drag begins");
    }
    void Awake() override;
};

}  // namespace Tanglepod::Nestwick
