/*
 * Turns the owner's press gestures into start, hold and release events, with m_timer measuring the
 * hold. An empty m_timer means that an additive hold has been used up, and OnPress then does
 * nothing more.
 */
#include "zarlo/components/ZrlPressable.h"

#include "scene/ComponentRegistry.h"
#include "ui/CGestureHandler.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlPressable)

const Platform::EnumInfo& EnumInfoOf(PressType) {
    static const Platform::EnumInfo info{"PressType", {{"Hold", 0}, {"Release", 1}}};
    return info;
}

void ZrlPressable::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_tapArea.Resize();
    Owner()->InitGestureHandler();
    UI::CGestureHandler* gestures = Owner()->Gestures();
    gestures->SetPressable();
    // The listeners capture a bare this, so the component has to live for as long as the handler
    // can call them.
    gestures->OnStartPressListeners.Add([this] { OnStartPress(); });
    gestures->OnPressingListeners.Add([this](float dt) { OnPress(dt); });
    gestures->OnEndPressListeners.Add([this](float total) { OnReleasePress(total); });
    m_timer.emplace(m_duration);
}

void ZrlPressable::OnStartPress() {
    if (IsActive() && m_hasStartPressEv) BroadcastEvent(m_startPressEv);
}

void ZrlPressable::OnPress(float dt) {
    if (!m_timer) return;
    // True means the hold time is not yet up. Otherwise the timer is restarted or dropped before
    // the event goes out; with 1 s set, a 3.5 s press gives about three hold events.
    if (m_timer->UpdateTimer(dt)) return;
    if (m_isAdditive) m_timer.reset();
    else m_timer->Reset();
    if (IsActive() && m_hasHoldEv) BroadcastEvent(m_holdEv);
}

void ZrlPressable::OnReleasePress(float) {
    // An additive timer keeps its time between presses: with 2 s set, a 1.2 s press leaves 0.8 s
    // to be held in the next one.
    if (m_timer && !m_isAdditive) m_timer->Reset();
    if (IsActive() && m_hasReleaseEv) BroadcastEvent(m_releaseEv);
}

std::optional<float> ZrlPressable::HeldTime() const {
    return m_timer ? std::optional(m_timer->GetCurrentTime()) : std::nullopt;
}

}  // namespace Brisolen::Zarlo
