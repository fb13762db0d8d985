#pragma once
// A scrollable strip of pictures made from one template image: the template is the first
// item and a copy of it is made for every further picture. Tapping the strip raises the
// selection event with the 1-based number of the picture nearest the finger appended to its
// event id ("ev_pick" + "2"). Nothing is saved.
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "ui/CScrollable.h"
#include "ui/SwipeEventData.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/IComponent.h"
#include "zarlo/objects/IRaisedEvents.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Platform {
class ElementRect;
class Image;
class Sprite;
}  // namespace Platform

namespace Brisolen::Zarlo {

class ZrlSelection final : public ZrlComponentActive, public IUpdateableComponent, public IRaisedEvents {
    BRISOLEN_COMPONENT(ZrlSelection)
public:
    UI::SwipeAxis m_axis = UI::SwipeAxis::Horizontal;
    Platform::Vector2 m_limit;
    Platform::Image* m_reference = nullptr;
    std::vector<Platform::Sprite*> m_sprites;
    bool m_hasSelectedEv = false;
    BaseSenderEv m_onSelectedEv;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    void UpdateComponent(float dt) override;
    // pos: screen pixels. The nearest item's number is raised; ties go to the lower number.
    void OnTap(Platform::Vector2 pos);
    void OnBeginScroll(const UI::SwipeEventData& data);
    void OnScroll(const UI::SwipeEventData& data);
    void OnEndScroll(const UI::SwipeEventData& data);

    const std::vector<Platform::ElementRect*>& Items() const { return m_items; }

    // The selection event with each item's number.
    void ListRaisedEvents(std::vector<RaisedEvent>& out) const override {
        if (m_hasSelectedEv)
            AppendNumbered(out, "m_onSelectedEv", m_onSelectedEv, 1, static_cast<int>(m_sprites.size()));
    }
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_axis", m_axis, "the axis the strip scrolls along");
        v("m_limit", m_limit, "lowest and highest anchored coordinate of the strip on its axis");
        v("m_reference", m_reference,
          "the template picture, also the first item; a copy is made for every further picture");
        v("m_sprites", m_sprites, "one picture per item, in order");
        v("m_hasSelectedEv", m_hasSelectedEv, "raise m_onSelectedEv when the strip is tapped");
        v("m_onSelectedEv", m_onSelectedEv,
          "raised on a tap, with the nearest item's number (from 1) appended to its event id");
    }

private:
    Platform::ElementRect* m_selectionArea = nullptr;
    std::vector<Platform::ElementRect*> m_items;
    std::unique_ptr<UI::CScrollable> m_scrollable;
};

}  // namespace Brisolen::Zarlo
