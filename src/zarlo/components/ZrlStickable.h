#pragma once
// Makes a dropped thing stay where the child put it. On a matching collision event the met
// object becomes the dropped object's parent object, the dropped object glides into place
// (ease-out) and ends under the met area, and the dropped object's record remembers the area
// ("collider_area") so that the save system can put it back there. The rule may sit on either
// party; the dropped object is the one marked busy and recorded.
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "tween/Easing.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/IComponent.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Platform {
class ElementRect;
}
namespace Brisolen::Tween {
class ITween;
}

namespace Brisolen::Zarlo {

struct StickableSenderEv : BaseSenderEv {
    StickableSenderEv() = default;
    explicit StickableSenderEv(const BaseSenderEv& other) : BaseSenderEv(other) {}
};

// A stick rule.
struct StickableEv : BaseReceiverEv {
    bool m_centerToParent = false;
    Platform::Vector2 m_offset{0.f, 0.f};
    float m_duration = 0.f;
    StickableSenderEv m_onStickedEv;

    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_centerToParent", m_centerToParent,
          "glide so the dropped thing's touching area sits at m_offset from the met area's anchor point, instead of "
          "gliding by m_offset from the drop place");
        v("m_offset", m_offset,
          "canvas units: where the touching area lands in the met area (m_centerToParent), or how far the thing glides "
          "from its drop place");
        v("m_duration", m_duration, "seconds of the glide; 0 in centred mode glides 0.2 s");
        v("m_onStickedEv", m_onStickedEv, "raised when the glide ends");
    }
};

class ZrlStickable final : public ZrlComponentActive, public IUpdateableComponent, public ISettlingComponent {
    BRISOLEN_COMPONENT(ZrlStickable)
public:
    static constexpr Tween::Easing m_moveEase = Tween::Easing::OutQuad;
    // Glide time in centred mode when the rule's duration is (about) 0, seconds.
    static constexpr float kDefaultCenterDuration = 0.2f;

    ZrlStickable();
    ~ZrlStickable() override;

    std::vector<StickableEv> m_stickEvs;

    // Always false.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Advances the glide; the owner is free again once it has ended.
    void UpdateComponent(float dt) override;
    // The thing is at the glide's end and under the met area; the end event is raised.
    bool Settle() override;

    bool IsGliding() const { return m_tweenMove != nullptr; }

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_stickEvs", m_stickEvs, "in priority order; only the first match acts");
    }

private:
    // False (logged) when the met object is the dropped one or carried by it.
    bool DoStick(const StickableEv& ev, ZrlObject* parent, Platform::ElementRect* parentArea, ZrlObject* child,
                 Platform::ElementRect* childArea);

    std::unique_ptr<Tween::ITween> m_tweenMove;
    ZrlObject* m_glided = nullptr;  // the dropped object while it glides (busy meanwhile)
};

}  // namespace Brisolen::Zarlo
