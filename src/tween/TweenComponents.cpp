#include "tween/TweenComponents.h"

#include "scene/ComponentRegistry.h"

BRISOLEN_REGISTER_COMPONENT(Brisolen::Tween::TweenMove)
BRISOLEN_REGISTER_COMPONENT(Brisolen::Tween::TweenScale)
BRISOLEN_REGISTER_COMPONENT(Brisolen::Tween::TweenRotation)
BRISOLEN_REGISTER_COMPONENT(Brisolen::Tween::TweenFade)
BRISOLEN_REGISTER_COMPONENT(Brisolen::Tween::TweenColor)
BRISOLEN_REGISTER_COMPONENT(Brisolen::Tween::TweenNumber)

namespace Brisolen::Tween {

void TweenMove::VisitFields(Platform::FieldVisitor& v) {
    v("m_tweenData", m_tweenData); v("m_type", m_type); v("m_moveData", m_moveData); v("m_loopData", m_loopData);
}
std::unique_ptr<CTweenMove> TweenMove::MakeTween(Platform::SceneObject* target) {
    return std::make_unique<CTweenMove>(m_tweenData.m_id, m_type, target, m_moveData, m_loopData);
}

void TweenScale::VisitFields(Platform::FieldVisitor& v) {
    v("m_tweenData", m_tweenData); v("m_type", m_type); v("m_scaleData", m_scaleData); v("m_loopData", m_loopData);
}
std::unique_ptr<CTweenScale> TweenScale::MakeTween(Platform::SceneObject* target) {
    return std::make_unique<CTweenScale>(m_tweenData.m_id, m_type, target, m_scaleData, m_loopData);
}

void TweenRotation::VisitFields(Platform::FieldVisitor& v) {
    v("m_tweenData", m_tweenData); v("m_type", m_type); v("m_rotationData", m_rotationData); v("m_loopData", m_loopData);
}
std::unique_ptr<CTweenRotation> TweenRotation::MakeTween(Platform::SceneObject* target) {
    return std::make_unique<CTweenRotation>(m_tweenData.m_id, m_type, target, m_rotationData, m_loopData);
}

void TweenFade::VisitFields(Platform::FieldVisitor& v) {
    v("m_tweenData", m_tweenData); v("m_type", m_type); v("m_fadeData", m_fadeData); v("m_loopData", m_loopData);
    v("m_shouldFlipOnStart", m_shouldFlipOnStart);
}
std::unique_ptr<CTweenFade> TweenFade::MakeTween(Platform::SceneObject* target) {
    return std::make_unique<CTweenFade>(m_tweenData.m_id, m_type, target, m_fadeData, m_loopData, m_shouldFlipOnStart);
}

void TweenColor::VisitFields(Platform::FieldVisitor& v) {
    v("m_tweenData", m_tweenData); v("m_type", m_type); v("m_colorData", m_colorData); v("m_loopData", m_loopData);
}
std::unique_ptr<CTweenColor> TweenColor::MakeTween(Platform::SceneObject* target) {
    return std::make_unique<CTweenColor>(m_tweenData.m_id, m_type, target, m_colorData, m_loopData);
}

void TweenNumber::VisitFields(Platform::FieldVisitor& v) {
    v("m_tweenData", m_tweenData); v("m_type", m_type); v("m_numData", m_numData); v("m_loopData", m_loopData);
}
std::unique_ptr<CTweenNumber> TweenNumber::MakeTween(Platform::SceneObject* target) {
    return std::make_unique<CTweenNumber>(m_tweenData.m_id, m_type, target, m_numData, m_loopData);
}

}  // namespace Brisolen::Tween
