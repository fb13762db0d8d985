#include "generic/CAlligner.h"

#include <algorithm>

#include "generic/ElementRectExtensions.h"
#include "platform/Log.h"

namespace Brisolen::Generic {

using Ext = ElementRectExtensions;
using Platform::Vector2;

CAllignable::CAllignable(Platform::ElementRect* rt, Vector2 end, float time)
    : m_rect(rt), m_start(rt->AnchoredPosition()), m_end(end), m_duration(time), m_timer(time) {}

void CAllignable::Arrange(float dt) {
    m_timer.UpdateTimer(dt);
    // A zero duration would divide by zero, so it counts as finished. The clamp holds the child at
    // its end once time runs over.
    const float p = m_duration > 0.f ? std::clamp(m_timer.GetCurrentTime() / m_duration, 0.f, 1.f) : 1.f;
    m_rect->SetAnchoredPosition(m_start + (m_end - m_start) * p);
}

CAlligner::CAlligner(std::vector<Platform::ElementRect*> rTransforms, float time, float spacing) {
    std::stable_sort(
        rTransforms.begin(), rTransforms.end(),
        [](const Platform::ElementRect* a, const Platform::ElementRect* b) { return Ext::X(a) < Ext::X(b); });
    float total = 0.f;
    for (const Platform::ElementRect* rt : rTransforms) total += Ext::Width(rt);
    if (!rTransforms.empty()) total += spacing * static_cast<float>(rTransforms.size() - 1);
    float x = -total / 2.f;
    for (Platform::ElementRect* rt : rTransforms) {
        const float width = Ext::Width(rt);
        m_units.emplace_back(rt, Vector2{x + width / 2.f, GetY(rt)}, time);
        x += width + spacing;
    }
}

float CAlligner::GetY(const Platform::ElementRect* rt) { return Ext::HalfHeight(rt); }

void CAlligner::Arrange(float dt) {
    for (CAllignable& u : m_units) u.Arrange(dt);
}

CStacker::CStacker(const std::vector<Platform::ElementRect*>& rTransforms, Vector2 startPos, int axis, int direction,
                   float spacing, float time) {
    if (axis != 0 && axis != 1) {
        Platform::Log::Error("Invalid Vector2 index!");
        return;
    }
    Vector2 pos = startPos;
    for (Platform::ElementRect* rt : rTransforms) {
        m_units.emplace_back(rt, pos, time);
        const float size = axis == 0 ? Ext::Width(rt) : Ext::Height(rt);
        (axis == 0 ? pos.x : pos.y) += size * static_cast<float>(direction) + spacing;
    }
}

void CStacker::Arrange(float dt) {
    for (CAllignable& u : m_units) u.Arrange(dt);
}

}  // namespace Brisolen::Generic
