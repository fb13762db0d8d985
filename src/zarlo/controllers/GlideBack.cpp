/*
 * Puts an object back where it was recorded and tweens it to its old position. Remember stores the
 * place, Start restores the parents and begins the glide, and Update or Settle ends it. Start sets
 * IsInAction and only the end of the glide clears it here, so Update must keep running, and the
 * object must outlive its glide.
 */
#include "zarlo/controllers/GlideBack.h"

#include <algorithm>

#include "platform/ElementRect.h"
#include "tween/CTweenMove.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

GlideBack::GlideBack() = default;
// Defined here because the header only declares ITween, and destroying m_glides needs the full
// type.
GlideBack::~GlideBack() = default;

void GlideBack::Remember(ZrlObject* obj) {
    if (!obj) return;
    Platform::ElementRect* rt = obj->RootRect();
    Place place{obj, rt->ParentRect(), rt->GetSiblingIndex(), rt->AnchoredPosition(), obj->Parent()};
    auto it = std::find_if(m_places.begin(), m_places.end(), [obj](const Place& p) { return p.obj == obj; });
    if (it == m_places.end()) m_places.push_back(place);
    else *it = place;
}

bool GlideBack::Start(ZrlObject* obj) {
    auto it = std::find_if(m_places.begin(), m_places.end(), [obj](const Place& p) { return p.obj == obj; });
    if (it == m_places.end()) return false;
    Platform::ElementRect* rt = obj->RootRect();
    // The parent comes first: the sibling index and the position were both recorded relative to
    // it.
    if (it->rectParent && rt->ParentRect() != it->rectParent) rt->SetParent(it->rectParent, true);
    rt->SetSiblingIndex(it->sibling);
    obj->SetParent(it->parent);
    auto tween = std::make_unique<Tween::CTweenMove>(rt->Owner(), it->pos, kSeconds, Tween::Easing::OutQuad,
                                                     Tween::TargetType::ElementRect);
    tween->Play();
    // An earlier glide of the same object is dropped; otherwise two tweens would move it, and the
    // first to finish would clear IsInAction too soon.
    m_glides.erase(std::remove_if(m_glides.begin(), m_glides.end(), [obj](const Glide& g) { return g.obj == obj; }),
                   m_glides.end());
    m_glides.push_back({obj, std::move(tween)});
    obj->IsInAction = true;
    return true;
}

bool GlideBack::IsGoing(const ZrlObject* obj) const {
    return std::any_of(m_glides.begin(), m_glides.end(), [obj](const Glide& g) { return g.obj == obj; });
}

void GlideBack::Update(float dt) {
    for (std::size_t i = 0; i < m_glides.size();) {
        // True means still moving. The index advances only then, since erasing pulls the next
        // glide into slot i.
        if (m_glides[i].tween->UpdateTween(dt)) {
            ++i;
            continue;
        }
        m_glides[i].obj->IsInAction = false;
        m_glides.erase(m_glides.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool GlideBack::Settle() {
    if (m_glides.empty()) return false;
    for (Glide& g : m_glides) {
        g.tween->FastForward();
        g.tween->UpdateTween(0.f);
        g.obj->IsInAction = false;
    }
    m_glides.clear();
    return true;
}

}  // namespace Brisolen::Zarlo
