#pragma once
// Raises an event when a finger goes down on the object, a hold event each time the finger has
// stayed down for m_duration (or, additive, once ever after that much holding summed over
// presses), and a release event when it lifts.
#include <optional>
#include <vector>

#include "generic/Timer.h"
#include "platform/Fields.h"
#include "zarlo/components/ResizeableImage.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Zarlo {

// Stored in scene files.
enum class PressType { Hold = 0, Release = 1 };
const Platform::EnumInfo& EnumInfoOf(PressType);

struct PressSenderEv : BaseSenderEv {
    PressType m_type = PressType::Hold;

    PressSenderEv() = default;
    PressSenderEv(const BaseSenderEv& other, PressType type) : BaseSenderEv(other), m_type(type) {}

    template <class V>
    void Fields(V& v) {
        BaseSenderEv::Fields(v);
        v("m_type", m_type, "which moment of a press this event is for");
    }
};

class ZrlPressable final : public ZrlComponentActive {
    BRISOLEN_COMPONENT(ZrlPressable)
public:
    float m_duration = 0.f;
    bool m_hasStartPressEv = false;
    BaseSenderEv m_startPressEv;
    bool m_hasHoldEv = false;
    BaseSenderEv m_holdEv;
    bool m_hasReleaseEv = false;
    BaseSenderEv m_releaseEv;
    ResizeableImage m_tapArea;
    bool m_isAdditive = false;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;

    void OnStartPress();
    // Every frame while the finger is down. The timer runs even while switched off.
    void OnPress(float dt);
    void OnReleasePress(float dt);

    // Seconds on the hold timer; none once an additive hold has fired.
    std::optional<float> HeldTime() const;

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_duration", m_duration, "seconds held before the hold event");
        v("m_hasStartPressEv", m_hasStartPressEv, "raise m_startPressEv");
        v("m_startPressEv", m_startPressEv, "raised when the finger goes down");
        v("m_hasHoldEv", m_hasHoldEv, "raise m_holdEv");
        v("m_holdEv", m_holdEv, "raised when the hold time is exceeded");
        v("m_hasReleaseEv", m_hasReleaseEv, "raise m_releaseEv");
        v("m_releaseEv", m_releaseEv, "raised when the finger lifts");
        v("m_tapArea", m_tapArea, "a larger touch area sized at start from a visible image");
        v("m_isAdditive", m_isAdditive, "hold time adds up over presses; the hold event fires only once");
    }

private:
    std::optional<Chrono::Timer> m_timer;
};

}  // namespace Brisolen::Zarlo
