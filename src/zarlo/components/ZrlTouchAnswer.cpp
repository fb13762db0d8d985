#include "zarlo/components/ZrlTouchAnswer.h"

#include <algorithm>

#include "audio/SfxManager.h"
#include "platform/ElementRect.h"
#include "scene/ComponentRegistry.h"
#include "ui/CGestureHandler.h"
#include "zarlo/components/SfxLookup.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlTouchAnswer)

void ZrlTouchAnswer::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_sfxManager = FindSfxManager(sceneStarter);
    Owner()->InitGestureHandler();
    UI::CGestureHandler* gestures = Owner()->Gestures();
    gestures->SetPressable();
    gestures->OnStartPressListeners.Add([this] { OnPress(); });
    gestures->OnEndPressListeners.Add([this](float) { OnRelease(); });
}

void ZrlTouchAnswer::OnPress() {
    if (!IsActive()) return;
    m_pressed = true;
    if (m_sfxManager) m_sfxManager->PlaySound(m_pressSfx);
}

void ZrlTouchAnswer::OnRelease() {
    if (!m_pressed) return;
    m_pressed = false;
    if (m_sfxManager) m_sfxManager->PlaySound(m_releaseSfx);
}

void ZrlTouchAnswer::UpdateComponent(float dt) {
    const float target = m_pressed ? 1.f : 0.f;
    if (m_amount == target) return;
    const float step = m_liftTime > 0.f ? dt / m_liftTime : 1.f;
    SetAmount(m_pressed ? std::min(1.f, m_amount + step) : std::max(0.f, m_amount - step));
}

bool ZrlTouchAnswer::Settle() {
    if (m_amount == 0.f) return false;
    m_pressed = false;
    SetAmount(0.f);
    return false;  // nothing moves on from here: no further settling round is needed
}

void ZrlTouchAnswer::SetAmount(float amount) {
    // Relative to the scale the thing has now: a drag that moves it under another element
    // keeps its size on screen and changes its local scale, which the lift then follows.
    const float change = (1.f + m_lift * amount) / (1.f + m_lift * m_amount);
    m_amount = amount;
    Platform::ElementRect* rt = Owner()->RootRect();
    const Platform::Vector3 s = rt->Scale();
    rt->SetScale({s.x * change, s.y * change, s.z});
}

}  // namespace Brisolen::Zarlo
