#include "zarlo/components/ZrlSelection.h"

#include "platform/DesignerError.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "scene/ComponentRegistry.h"
#include "ui/CGestureHandler.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlSelection)

void ZrlSelection::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_selectionArea = OwnerObject()->GetRect();
    m_scrollable = std::make_unique<UI::CScrollable>(m_selectionArea, m_axis, m_limit);

    Owner()->InitGestureHandler();
    UI::CGestureHandler* gestures = Owner()->Gestures();
    gestures->SetTappable();
    gestures->OnTapListeners.Add([this](Platform::Vector2 pos) { OnTap(pos); });
    gestures->SetDraggable();
    gestures->OnStartSwipeListeners.Add([this](const UI::SwipeEventData& d) { OnBeginScroll(d); });
    gestures->OnSwipingListeners.Add([this](const UI::SwipeEventData& d) { OnScroll(d); });
    gestures->OnEndSwipeListeners.Add([this](const UI::SwipeEventData& d) { OnEndScroll(d); });

    m_items.clear();
    // The gestures are already hooked at this point, so without a template the strip still
    // scrolls, while OnTap finds no items and returns.
    if (!m_reference) {
        if (!m_sprites.empty())
            Platform::ReportDesignerError(*this, "m_reference", "no template picture is set", "the strip stays empty");
        return;
    }
    Platform::SceneObject* reference = m_reference->Owner();
    Platform::World* world = Platform::World::Current();
    // Item 0 is the template itself. With a template named "pic" and three sprites the items are
    // "pic", "pic1" and "pic2", yet their event numbers are 1, 2 and 3: the name suffix is one
    // lower than the number raised.
    for (std::size_t a = 0; a < m_sprites.size(); ++a) {
        Platform::SceneObject* item = reference;
        if (a > 0) {
            item = world->Instantiate(*reference, OwnerObject(), false);
            item->SetName(reference->Name() + std::to_string(a));
        }
        auto* image = item->GetComponent<Platform::Image>();
        image->SetCatchesTouches(false);  // taps reach the strip
        image->SetSprite(m_sprites[a]);
        m_items.push_back(item->GetRect());
    }
}

void ZrlSelection::UpdateComponent(float dt) {
    if (m_scrollable) m_scrollable->UpdateScroll(dt);
}

void ZrlSelection::OnTap(Platform::Vector2 pos) {
    if (m_items.empty() || !IsActive()) return;
    const Platform::Vector2 local = m_selectionArea->ScreenPointToLocalPoint(pos);
    std::size_t best = 0;
    float bestDistance = Platform::Vector2::Distance(local, m_items[0]->LocalPosition());
    // There is no distance limit, so a tap in a gap or past the end still picks an item. Distances
    // of 40, 15 and 15 leave best at 1, which raises number 2.
    for (std::size_t i = 1; i < m_items.size(); ++i) {
        const float d = Platform::Vector2::Distance(local, m_items[i]->LocalPosition());
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    if (!m_hasSelectedEv) return;
    // Works on a copy: appending to m_onSelectedEv itself would make the numbers accumulate from
    // tap to tap.
    BaseSenderEv picked = m_onSelectedEv;
    picked.m_eventId += std::to_string(best + 1);
    BroadcastEvent(picked);
}

void ZrlSelection::OnBeginScroll(const UI::SwipeEventData&) {
    if (m_scrollable) m_scrollable->OnBeginScroll();
}
void ZrlSelection::OnScroll(const UI::SwipeEventData& data) {
    if (m_scrollable) m_scrollable->OnScroll(data.Delta);
}
void ZrlSelection::OnEndScroll(const UI::SwipeEventData&) {
    if (m_scrollable) m_scrollable->OnEndScroll();
}

}  // namespace Brisolen::Zarlo
