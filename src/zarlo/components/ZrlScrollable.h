#pragma once
// A scrolling strip: swiping the strip's own element scrolls it, and so does swiping any
// make-believe object inside it, for as long as that object still hangs under the object it
// hung under at start (dragged out, it stops scrolling the strip; put back, it scrolls again).
#include <memory>
#include <vector>

#include "platform/Delegate.h"
#include "platform/Math.h"
#include "ui/CScrollable.h"
#include "ui/SwipeEventData.h"
#include "zarlo/objects/IComponent.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::UI {
class CGestureHandler;
}

namespace Brisolen::Zarlo {

class ZrlScrollable;

// One make-believe object of the strip and whether its swipes currently scroll the strip.
class ScrollableCell {
public:
    ScrollableCell(ZrlScrollable* container, ZrlObject* zrlObject);
    ScrollableCell(const ScrollableCell&) = delete;
    ScrollableCell& operator=(const ScrollableCell&) = delete;
    // Leaves the listeners as they are: the strip's objects go with the strip's own subtree.
    ~ScrollableCell() = default;

    // Once a frame: listens while the object is under its first parent object, not otherwise.
    void UpdateCell();
    bool IsListening() const { return m_isListenerAdded; }
    ZrlObject* Object() const { return m_object; }

private:
    void AddListeners();
    void RemoveListeners();

    ZrlScrollable* m_container;
    ZrlObject* m_object;
    ZrlObject* m_parent;  // the object's parent object when the cell was made
    bool m_isListenerAdded = false;
    bool m_isSwiping = false;  // a swipe of the object has begun scrolling the strip and not ended
    Platform::Delegate<>::Token m_beginToken = 0;
    Platform::Delegate<>::Token m_scrollToken = 0;
    Platform::Delegate<>::Token m_endToken = 0;
};

class ZrlScrollable final : public ZrlComponentBase, public IUpdateableComponent {
    BRISOLEN_COMPONENT(ZrlScrollable)
public:
    UI::SwipeAxis m_axis = UI::SwipeAxis::Horizontal;
    Platform::Vector2 m_limit;

    ZrlScrollable();
    ~ZrlScrollable() override;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    void UpdateComponent(float dt) override;
    void OnBeginScroll(const UI::SwipeEventData& data);
    void OnScroll(const UI::SwipeEventData& data);
    void OnEndScroll(const UI::SwipeEventData& data);

    const std::vector<std::unique_ptr<ScrollableCell>>& Cells() const { return m_cells; }

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_axis", m_axis, "the axis the strip scrolls along");
        v("m_limit", m_limit, "lowest and highest anchored coordinate of the strip on its axis");
    }

private:
    std::vector<std::unique_ptr<ScrollableCell>> m_cells;
    std::unique_ptr<UI::CGestureHandler> m_gestureHandler;
    std::unique_ptr<UI::CScrollable> m_scrollable;
};

}  // namespace Brisolen::Zarlo
