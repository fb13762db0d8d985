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
    v("m_tweenData", m_tweenData, "the tween's id and target"); v("m_type", m_type, "which element of the target takes the values (Image, OpacityGroup, ElementRect, Text)"); v("m_moveData", m_moveData, "the steps: positions, canvas units"); v("m_loopData", m_loopData, "how often the whole list of steps repeats");
}
std::unique_ptr<CTweenMove> TweenMove::MakeTween(Platform::SceneObject* target) {
    return std::make_unique<CTweenMove>(m_tweenData.m_id, m_type, target, m_moveData, m_loopData);
}

void TweenScale::VisitFields(Platform::FieldVisitor& v) {
    v("m_tweenData", m_tweenData, "the tween's id and target"); v("m_type", m_type, "which element of the target takes the values (Image, OpacityGroup, ElementRect, Text)"); v("m_scaleData", m_scaleData, "the steps: scales"); v("m_loopData", m_loopData, "how often the whole list of steps repeats");
}
std::unique_ptr<CTweenScale> TweenScale::MakeTween(Platform::SceneObject* target) {
    return std::make_unique<CTweenScale>(m_tweenData.m_id, m_type, target, m_scaleData, m_loopData);
}

void TweenRotation::VisitFields(Platform::FieldVisitor& v) {
    v("m_tweenData", m_tweenData, "the tween's id and target"); v("m_type", m_type, "which element of the target takes the values (Image, OpacityGroup, ElementRect, Text)"); v("m_rotationData", m_rotationData, "the steps: rotations, degrees"); v("m_loopData", m_loopData, "how often the whole list of steps repeats");
}
std::unique_ptr<CTweenRotation> TweenRotation::MakeTween(Platform::SceneObject* target) {
    return std::make_unique<CTweenRotation>(m_tweenData.m_id, m_type, target, m_rotationData, m_loopData);
}

void TweenFade::VisitFields(Platform::FieldVisitor& v) {
    v("m_tweenData", m_tweenData, "the tween's id and target"); v("m_type", m_type, "which element of the target takes the values (Image, OpacityGroup, ElementRect, Text)"); v("m_fadeData", m_fadeData, "the steps: opacities, 0..1"); v("m_loopData", m_loopData, "how often the whole list of steps repeats");
    v("m_shouldFlipOnStart", m_shouldFlipOnStart, "start from the opposite opacity");
}
std::unique_ptr<CTweenFade> TweenFade::MakeTween(Platform::SceneObject* target) {
    return std::make_unique<CTweenFade>(m_tweenData.m_id, m_type, target, m_fadeData, m_loopData, m_shouldFlipOnStart);
}

void TweenColor::VisitFields(Platform::FieldVisitor& v) {
    v("m_tweenData", m_tweenData, "the tween's id and target"); v("m_type", m_type, "which element of the target takes the values (Image, OpacityGroup, ElementRect, Text)"); v("m_colorData", m_colorData, "the steps: colours"); v("m_loopData", m_loopData, "how often the whole list of steps repeats");
}
std::unique_ptr<CTweenColor> TweenColor::MakeTween(Platform::SceneObject* target) {
    return std::make_unique<CTweenColor>(m_tweenData.m_id, m_type, target, m_colorData, m_loopData);
}

void TweenNumber::VisitFields(Platform::FieldVisitor& v) {
    v("m_tweenData", m_tweenData, "the tween's id and target"); v("m_type", m_type, "which element of the target takes the values (Image, OpacityGroup, ElementRect, Text)"); v("m_numData", m_numData, "the steps: numbers shown as text"); v("m_loopData", m_loopData, "how often the whole list of steps repeats");
}
std::unique_ptr<CTweenNumber> TweenNumber::MakeTween(Platform::SceneObject* target) {
    return std::make_unique<CTweenNumber>(m_tweenData.m_id, m_type, target, m_numData, m_loopData);
}

}  // namespace Brisolen::Tween
