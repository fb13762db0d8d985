#pragma once
// A minimal animator: a state tag per layer, normalised time, transitions and parameters,
// for the queries the system makes. It plays nothing by itself.
#include <string>
#include <vector>

#include "platform/Component.h"

namespace Platform {

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
const EnumInfo& EnumInfoOf(AnimatorParameterType);

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float value = 0.f;  // float, int, bool (0 or 1) or trigger (1 while set)
    template <class V>
    void Fields(V& v) {
        v("name", name, "the parameter's name");
        v("type", type, "the parameter's kind");
        v("value", value, "float, int, bool (0 or 1) or trigger (1 while set)");
    }
};

struct AnimatorStateInfo {
    std::string tag;
    float normalizedTime = 0.f;  // 1 and above: played through once
};

class Animator final : public Component {
    BRISOLEN_COMPONENT(Animator)
public:
    std::vector<AnimatorParameter> parameters;
    std::string stateTag;     // the current state's tag on layer 0
    float stateLength = 1.f;  // seconds of the current state

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool IsInTransition(int /*layer*/) const { return m_inTransition; }
    void Play(const std::string& tag);
    void SetInTransition(bool on) { m_inTransition = on; }
    void SetFloat(const std::string& name, float v);
    void SetInteger(const std::string& name, int v);
    void SetBool(const std::string& name, bool v);
    void SetTrigger(const std::string& name);
    const AnimatorParameter* FindParameter(const std::string& name) const;

    void VisitFields(FieldVisitor& v) override;
    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;

private:
    AnimatorParameter* Find(const std::string& name);
    float m_time = 0.f;
    bool m_inTransition = false;
};

}  // namespace Platform
