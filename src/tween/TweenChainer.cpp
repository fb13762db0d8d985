/*
 * Passes the component's lifecycle and play requests on to a CTweenChainer that exists from Start
 * onward, so earlier requests do nothing.
 */
#include "tween/TweenChainer.h"

#include "scene/ComponentRegistry.h"

BRISOLEN_REGISTER_COMPONENT(Brisolen::Tween::TweenChainer)

namespace Brisolen::Tween {

void TweenChainer::VisitFields(Platform::FieldVisitor& v) {
    v("m_tweenerType", m_tweenerType, "play the tweens all at once (Simultaneous) or one after another");
    v("m_playOnAwake", m_playOnAwake, "tween ids played at start and on every Replay");
}

void TweenChainer::Start() {
    m_tweener = std::make_unique<CTweenChainer>(m_tweenerType);
    // Registration has to come before Replay, which plays tweens by id.
    m_tweener->Add(Owner(), true);
    Replay();
}

void TweenChainer::Update(float dt) {
    if (m_tweener) m_tweener->Update(dt);
}

void TweenChainer::Replay() {
    if (!m_tweener) return;
    // Settles what an earlier play left running, so that the same tweens do not start again from
    // halfway values.
    m_tweener->FastForward();
    m_tweener->PlayExistingTween(m_playOnAwake);
}

void TweenChainer::Play(const std::string& tweenId) {
    if (m_tweener) m_tweener->PlayExistingTween(tweenId);
}

void TweenChainer::Stop() {
    if (m_tweener) m_tweener->Stop();
}

void TweenChainer::FastForward() {
    if (m_tweener) m_tweener->FastForward();
}

}  // namespace Brisolen::Tween
