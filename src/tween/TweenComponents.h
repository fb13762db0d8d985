/*
 * Declares six components that differ in the kind of value they animate. Each keeps its steps in a
 * public member and answers two questions for its base: whether there are steps, and how to build
 * the tween for a given object. The base is a template over the tween class, so MakeTween returns
 * the concrete type, and the unique_ptr passes ownership to the caller.
 */
#pragma once
// The value-tween scene components: one tween each, with an id, a target type, a list of
// steps and a loop setting, in that field order.
#include <vector>

#include "tween/CTweenColor.h"
#include "tween/CTweenFade.h"
#include "tween/CTweenMove.h"
#include "tween/CTweenNumber.h"
#include "tween/CTweenRotation.h"
#include "tween/CTweenScale.h"
#include "tween/TweenValueComponent.h"

namespace Brisolen::Tween {

// The pattern for the list-based components: a new one also needs its registration, VisitFields
// and MakeTween in the source file.
class TweenMove final : public TweenValueComponent<CTweenMove> {
    BRISOLEN_COMPONENT(TweenMove)
public:
    // VisitFields repeats this name as a string, which a rename of the member does not change by
    // itself.
    std::vector<MoveData> m_moveData;
    void VisitFields(Platform::FieldVisitor& v) override;

protected:
    std::unique_ptr<CTweenMove> MakeTween(Platform::SceneObject* target) override;
    // False while the list is empty, as it is on a new component until its fields are filled.
    bool HasSteps() const override { return !m_moveData.empty(); }
};

class TweenScale final : public TweenValueComponent<CTweenScale> {
    BRISOLEN_COMPONENT(TweenScale)
public:
    std::vector<ScaleData> m_scaleData;
    void VisitFields(Platform::FieldVisitor& v) override;

protected:
    std::unique_ptr<CTweenScale> MakeTween(Platform::SceneObject* target) override;
    bool HasSteps() const override { return !m_scaleData.empty(); }
};

class TweenRotation final : public TweenValueComponent<CTweenRotation> {
    BRISOLEN_COMPONENT(TweenRotation)
public:
    std::vector<RotationData> m_rotationData;
    void VisitFields(Platform::FieldVisitor& v) override;

protected:
    std::unique_ptr<CTweenRotation> MakeTween(Platform::SceneObject* target) override;
    bool HasSteps() const override { return !m_rotationData.empty(); }
};

class TweenFade final : public TweenValueComponent<CTweenFade> {
    BRISOLEN_COMPONENT(TweenFade)
public:
    std::vector<FadeData> m_fadeData;
    // Read when MakeTween runs; this class does not pass a later change on to a tween already
    // built.
    bool m_shouldFlipOnStart = false;
    void VisitFields(Platform::FieldVisitor& v) override;

protected:
    std::unique_ptr<CTweenFade> MakeTween(Platform::SceneObject* target) override;
    bool HasSteps() const override { return !m_fadeData.empty(); }
};

class TweenColor final : public TweenValueComponent<CTweenColor> {
    BRISOLEN_COMPONENT(TweenColor)
public:
    std::vector<ColorData> m_colorData;
    void VisitFields(Platform::FieldVisitor& v) override;

protected:
    std::unique_ptr<CTweenColor> MakeTween(Platform::SceneObject* target) override;
    bool HasSteps() const override { return !m_colorData.empty(); }
};

class TweenNumber final : public TweenValueComponent<CTweenNumber> {
    BRISOLEN_COMPONENT(TweenNumber)
public:
    // One record held by value, so there is no list whose emptiness HasSteps could test.
    NumberData m_numData;
    void VisitFields(Platform::FieldVisitor& v) override;

protected:
    std::unique_ptr<CTweenNumber> MakeTween(Platform::SceneObject* target) override;
    bool HasSteps() const override { return true; }  // one record, always there
};

}  // namespace Brisolen::Tween
