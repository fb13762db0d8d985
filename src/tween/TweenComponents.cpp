/*
 * Registers the six value-tween components and supplies the two parts that differ by type: the
 * fields shown to a visitor and the construction of the tween. VisitFields hands the type's own
 * steps to the shared VisitTweenFields. MakeTween later reads the same members, so what a visitor
 * has written into them by then shapes the tween.
 */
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
    VisitTweenFields(v, "m_moveData", m_moveData, "the steps: positions, canvas units");
}
// The object to animate is the caller's choice: m_tweenData.m_otherTarget is not looked at here,
// so it has to be resolved before the call.
std::unique_ptr<CTweenMove> TweenMove::MakeTween(Platform::SceneObject* target) {
    return std::make_unique<CTweenMove>(m_tweenData.m_id, m_type, target, m_moveData, m_loopData);
}

void TweenScale::VisitFields(Platform::FieldVisitor& v) {
    VisitTweenFields(v, "m_scaleData", m_scaleData, "the steps: scales");
}
std::unique_ptr<CTweenScale> TweenScale::MakeTween(Platform::SceneObject* target) {
    return std::make_unique<CTweenScale>(m_tweenData.m_id, m_type, target, m_scaleData, m_loopData);
}

void TweenRotation::VisitFields(Platform::FieldVisitor& v) {
    VisitTweenFields(v, "m_rotationData", m_rotationData, "the steps: rotations, degrees");
}
std::unique_ptr<CTweenRotation> TweenRotation::MakeTween(Platform::SceneObject* target) {
    return std::make_unique<CTweenRotation>(m_tweenData.m_id, m_type, target, m_rotationData, m_loopData);
}

void TweenFade::VisitFields(Platform::FieldVisitor& v) {
    VisitTweenFields(v, "m_fadeData", m_fadeData, "the steps: opacities, 0..1");
    // Visited after the shared fields, which puts the flag last in this component's field order.
    v("m_shouldFlipOnStart", m_shouldFlipOnStart, "start from the opposite opacity");
}
std::unique_ptr<CTweenFade> TweenFade::MakeTween(Platform::SceneObject* target) {
    // The flip flag is an extra argument that only the fade tween takes, after the four kinds of
    // setting and the target common to all.
    return std::make_unique<CTweenFade>(m_tweenData.m_id, m_type, target, m_fadeData, m_loopData, m_shouldFlipOnStart);
}

void TweenColor::VisitFields(Platform::FieldVisitor& v) {
    VisitTweenFields(v, "m_colorData", m_colorData, "the steps: colours");
}
std::unique_ptr<CTweenColor> TweenColor::MakeTween(Platform::SceneObject* target) {
    return std::make_unique<CTweenColor>(m_tweenData.m_id, m_type, target, m_colorData, m_loopData);
}

void TweenNumber::VisitFields(Platform::FieldVisitor& v) {
    // A single NumberData goes in where the other components pass a vector, so VisitTweenFields
    // has to accept both.
    VisitTweenFields(v, "m_numData", m_numData, "the steps: numbers shown as text");
}
std::unique_ptr<CTweenNumber> TweenNumber::MakeTween(Platform::SceneObject* target) {
    return std::make_unique<CTweenNumber>(m_tweenData.m_id, m_type, target, m_numData, m_loopData);
}

}  // namespace Brisolen::Tween
