#pragma once
// Base of the scene components that hold one value tween each (move, scale, rotation, fade,
// colour, number). They are driven by the chainers that register them, never by the frame
// loop: Setup builds a new engine tween from the designer fields, the rest forwards to it.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "tween/ITween.h"
#include "tween/TargetType.h"
#include "tween/TweenCommonData.h"
#include "tween/TweenData.h"
#include "tween/TweenSteps.h"
#include "tween/TweenTargetFactory.h"

namespace Brisolen::Tween {

template <class TTween>
class TweenValueComponent : public Platform::Component, public ITween {
public:
    TweenCommonData m_tweenData;
    TargetType m_type = TargetType::Image;
    LoopData m_loopData;

    const std::string& TweenId() const override { return m_tweenData.m_id; }
    bool IsPlaying() const override { return m_tween && m_tween->IsPlaying(); }
    // A new tween on m_tweenData's object (the other target, else the own object); one that
    // was playing is dropped.
    void Setup() override {
        ReportDesignerErrors();
        QuietTweenReports quiet;
        Platform::SceneObject* target = m_tweenData.GetTweenObject(Owner());
        m_targetLife = target ? target->Life() : std::weak_ptr<void>();
        m_tween = MakeTween(target);
    }
    bool TargetGone() const override { return m_tween && m_targetLife.expired(); }
    bool LoopsForever() const override { return m_loopData.m_loopCount < 0; }
    const Platform::SceneObject* MovedObject() const override { return m_tweenData.GetTweenObject(Owner()); }
    // A component that nothing plays still reports its designer errors before the first frame.
    void Start() override { ReportDesignerErrors(); }
    // Before Setup there is no tween: nothing plays and UpdateTween returns false.
    // Nothing is played or written once the target is gone.
    void Play() override {
        if (m_tween && !TargetGone()) m_tween->Play();
    }
    void Stop() override {
        if (m_tween && !TargetGone()) m_tween->Stop();
    }
    void FastForward() override {
        if (m_tween && !TargetGone()) m_tween->FastForward();
    }
    bool UpdateTween(float dt) override { return m_tween && !TargetGone() && m_tween->UpdateTween(dt); }

    // The engine tween made by the last Setup (none before).
    TTween* Tween() const { return m_tween.get(); }

protected:
    virtual std::unique_ptr<TTween> MakeTween(Platform::SceneObject* target) = 0;
    // Whether the designer gave at least one step record.
    virtual bool HasSteps() const = 0;
    // The field list every value tween shares, around its own list of steps: the id record,
    // the target type, the steps, the loop setting, in that order.
    template <class Steps>
    void VisitTweenFields(Platform::FieldVisitor& v, const char* stepsName, Steps& steps,
                          const char* stepsDescription) {
        v("m_tweenData", m_tweenData, "the tween's id and target");
        v("m_type", m_type, "which element of the target takes the values (Image, OpacityGroup, ElementRect, Text)");
        v(stepsName, steps, stepsDescription);
        v("m_loopData", m_loopData, "how often the whole list of steps repeats");
    }

private:
    // Once per component, at its start or its first Setup, whichever comes first: a target type
    // that cannot carry the kind or whose element the object lacks, and a list without records,
    // are logged with the object's path. Such a tween then never moves anything.
    void ReportDesignerErrors() {
        if (m_reported) return;
        m_reported = true;
        Platform::SceneObject* go = m_tweenData.GetTweenObject(Owner());
        TweenTargetFactory<typename TTween::ValueKind>::Check(m_type, go, m_tweenData.m_id);
        if (!HasSteps()) ReportNoSteps(m_tweenData.m_id, go);
    }

    std::unique_ptr<TTween> m_tween;
    std::weak_ptr<void> m_targetLife;  // of the object the tween moves
    bool m_reported = false;
};

}  // namespace Brisolen::Tween
