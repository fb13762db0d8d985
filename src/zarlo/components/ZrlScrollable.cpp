#include "zarlo/components/ZrlScrollable.h"

#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"
#include "ui/CGestureHandler.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlScrollable)

ScrollableCell::ScrollableCell(ZrlScrollable* container, ZrlObject* zrlObject)
    : m_container(container), m_object(zrlObject), m_parent(zrlObject->Parent()) {
    // Must come first: SetDraggable and AddListeners both work on the handler that Gestures()
    // returns.
    m_object->InitGestureHandler();
    m_object->Gestures()->SetDraggable();
    AddListeners();
}

void ScrollableCell::AddListeners() {
    // UpdateCell gets here every frame; without this guard listeners would pile up, one swipe
    // would scroll several times over, and the older tokens would be lost.
    if (m_isListenerAdded) return;
    UI::CGestureHandler* g = m_object->Gestures();
    m_beginToken = g->OnStartSwipeListeners.Add([this](const UI::SwipeEventData& d) {
        m_isSwiping = true;
        m_container->OnBeginScroll(d);
    });
    m_scrollToken = g->OnSwipingListeners.Add([c = m_container](const UI::SwipeEventData& d) { c->OnScroll(d); });
    m_endToken = g->OnEndSwipeListeners.Add([this](const UI::SwipeEventData& d) {
        m_isSwiping = false;
        m_container->OnEndScroll(d);
    });
    m_isListenerAdded = true;
}

// The stored tokens take off just this cell's listeners and leave others on the object's handler
// alone. A swipe cut short is closed with an empty event, which is enough because OnEndScroll
// ignores its data.
void ScrollableCell::RemoveListeners() {
    if (!m_isListenerAdded) return;
    UI::CGestureHandler* g = m_object->Gestures();
    g->OnStartSwipeListeners.Remove(m_beginToken);
    g->OnSwipingListeners.Remove(m_scrollToken);
    g->OnEndSwipeListeners.Remove(m_endToken);
    m_isListenerAdded = false;
    // Taken out in the middle of a swipe: the strip would wait for an end that never comes.
    if (m_isSwiping) m_container->OnEndScroll({});
    m_isSwiping = false;
}

void ScrollableCell::UpdateCell() {
    if (m_object->Parent() != m_parent) RemoveListeners();
    else AddListeners();
}

// Defined here, where CGestureHandler is a complete type; the header only forward-declares it, and
// the unique_ptr member needs the full type to delete it.
ZrlScrollable::ZrlScrollable() = default;
ZrlScrollable::~ZrlScrollable() = default;

void ZrlScrollable::InitComponent(Core::ISceneStarter*, IGameController*) {
    Platform::SceneObject* go = OwnerObject();
    m_gestureHandler = std::make_unique<UI::CGestureHandler>(go);
    m_gestureHandler->SetDraggable();
    m_gestureHandler->OnStartSwipeListeners.Add([this](const UI::SwipeEventData& d) { OnBeginScroll(d); });
    m_gestureHandler->OnSwipingListeners.Add([this](const UI::SwipeEventData& d) { OnScroll(d); });
    m_gestureHandler->OnEndSwipeListeners.Add([this](const UI::SwipeEventData& d) { OnEndScroll(d); });
    m_cells.clear();
    for (ZrlObject* obj : go->GetComponentsInDescendants<ZrlObject>(true)) {
        // The strip's own object already scrolls it through the strip's handler.
        if (obj->Platform::Component::Owner() == go) continue;
        // Held by pointer so that a cell's address survives growth of the vector: its listeners
        // capture this.
        m_cells.push_back(std::make_unique<ScrollableCell>(this, obj));
    }
    m_scrollable = std::make_unique<UI::CScrollable>(go->GetRect(), m_axis, m_limit);
}

void ZrlScrollable::UpdateComponent(float dt) {
    for (auto& cell : m_cells) cell->UpdateCell();
    if (m_gestureHandler) m_gestureHandler->UpdateHandler(dt);
    if (m_scrollable) m_scrollable->UpdateScroll(dt);
}

void ZrlScrollable::OnBeginScroll(const UI::SwipeEventData&) {
    if (m_scrollable) m_scrollable->OnBeginScroll();
}
void ZrlScrollable::OnScroll(const UI::SwipeEventData& data) {
    if (m_scrollable) m_scrollable->OnScroll(data.Delta);
}
void ZrlScrollable::OnEndScroll(const UI::SwipeEventData&) {
    if (m_scrollable) m_scrollable->OnEndScroll();
}

}  // namespace Brisolen::Zarlo
