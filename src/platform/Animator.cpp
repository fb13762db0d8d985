/*
 * Keeps a state tag, a clock and named parameters for other code to query; Play restarts the
 * clock, Update advances it, and parameters never cause a state change here.
 */
#include "platform/Animator.h"

namespace Platform {

const EnumInfo& EnumInfoOf(AnimatorParameterType) {
    static const EnumInfo info{"AnimatorParameterType", {{"Float", 1}, {"Int", 3}, {"Bool", 4}, {"Trigger", 9}}};
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    // Three seconds into a two-second state gives 1.5, as the clock does not wrap. A length of
    // zero or less reads as played through.
    return {stateTag, stateLength > 0.f ? m_time / stateLength : 1.f};
}

void Animator::Play(const std::string& tag) {
    stateTag = tag;
    // Replaying the current tag also restarts it; stateLength is left alone.
    m_time = 0.f;
}

AnimatorParameter* Animator::Find(const std::string& name) {
    for (auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

const AnimatorParameter* Animator::FindParameter(const std::string& name) const {
    for (auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

void Animator::SetFloat(const std::string& name, float v) {
    // Unknown names are ignored and the parameter's type is not checked.
    if (auto* p = Find(name)) p->value = v;
}
void Animator::SetInteger(const std::string& name, int v) {
    if (auto* p = Find(name)) p->value = static_cast<float>(v);
}
void Animator::SetBool(const std::string& name, bool v) {
    if (auto* p = Find(name)) p->value = v ? 1.f : 0.f;
}
void Animator::SetTrigger(const std::string& name) {
    // Stays set until something writes another value.
    if (auto* p = Find(name)) p->value = 1.f;
}

void Animator::Update(float dt) { m_time += dt; }

void Animator::VisitFields(FieldVisitor& v) {
    v("parameters", parameters, "the parameters and their start values");
    v("stateTag", stateTag, "the current state's tag on layer 0");
    v("stateLength", stateLength, "seconds of the current state");
}

}  // namespace Platform
