/*
 * Moves through a cycle of events, one step per accepted tap. Init picks the start step and hooks
 * up the gesture, loading may replace that step, and OnTap advances, records and broadcasts it.
 * The step index is what they share; while a delay timer exists, taps are dropped.
 */
#include "zarlo/components/ZrlTappable.h"

#include "audio/SfxManager.h"
#include "platform/DesignerError.h"
#include "platform/Log.h"
#include "scene/ComponentRegistry.h"
#include "ui/CGestureHandler.h"
#include "zarlo/components/SfxLookup.h"
#include "zarlo/objects/ZrlObject.h"
#include "zarlo/persistence/SaveKeys.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlTappable)

void ZrlTappable::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_tapArea.Resize();
    const int count = static_cast<int>(m_tapData.size());
    // With three steps a start of 5 becomes 2. A start of 0 in an empty cycle gives -1.
    m_idx = m_startIdx < count ? m_startIdx : count - 1;
    if (count == 0)
        Platform::ReportDesignerError(*this, "m_tapData", "is empty; taps do nothing",
                                      "add a step such as {\"m_senderId\": \"lamp\", \"m_eventId\": \"ev_lamp\"}");
    Owner()->InitGestureHandler();
    Owner()->Gestures()->SetTappable();
    Owner()->Gestures()->OnTapListeners.Add([this](Platform::Vector2 pos) { OnTap(pos); });
    m_sfxManager = FindSfxManager(sceneStarter);
}

void ZrlTappable::OnLoaded() {
    ZrlComponentActive::OnLoaded();
    int saved = 0;
    if (Owner()->ObjectData().TryGetInt(SaveKeys::TappableIndex + ComponentId(), saved)) m_idx = saved;
}

void ZrlTappable::OnTap(Platform::Vector2) {
    if (!IsTappable() || m_tapData.empty()) return;
    // Also wraps a start or saved step outside the cycle (negative, or from a longer cycle).
    ++m_idx;
    // With three steps, 2 moves to 3 and wraps to 0. The index moves before the step is read, so a
    // start of 0 makes the first tap run step 1.
    if (m_idx >= static_cast<int>(m_tapData.size()) || m_idx < 0) m_idx = 0;
    const TapSenderEv step = m_tapData[static_cast<std::size_t>(m_idx)];  // the event's handlers may touch m_tapData
    // Recorded before the event goes out: its handlers may leave the room, saving it.
    Owner()->ObjectData().InsertPair(KVData(SaveKeys::TappableIndex + ComponentId(), m_idx));
    if (m_sfxManager) m_sfxManager->PlaySound(step.m_sfxs);
    BroadcastEvent(step);
    if (m_hasNextTapDelay) m_tapDelayTimer.emplace(m_delayTapTime);
}

void ZrlTappable::UpdateComponent(float dt) {
    // Dropping the finished timer is what lets IsTappable accept taps again.
    if (m_tapDelayTimer && !m_tapDelayTimer->UpdateTimer(dt)) m_tapDelayTimer.reset();
}

}  // namespace Brisolen::Zarlo
