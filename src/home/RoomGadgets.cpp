/*
 * Answers room starts and room events with small effects. Each OnReceiveEvent here passes the
 * event to its base class first, returns false when inactive or unmatched, and returns true on a
 * match even if there was nothing to do. MapTracker keeps its flag in the home persister rather
 * than in itself, and AreaCountDetector leaves the area, the number and the announcement to its
 * subclasses.
 */
#include "home/RoomGadgets.h"

#include "platform/DesignerError.h"
#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"
#include "tween/CTweenChainer.h"
#include "ui/CGestureHandler.h"
#include "zarlo/objects/ZrlObject.h"

BRISOLEN_REGISTER_COMPONENT(Tanglepod::Nestwick::DraggableActivator)
BRISOLEN_REGISTER_COMPONENT(Tanglepod::Nestwick::MapTracker)
BRISOLEN_REGISTER_COMPONENT(Tanglepod::Nestwick::PumpkinBatteryDetector)
BRISOLEN_REGISTER_COMPONENT(Tanglepod::Nestwick::Cottage1NoteDetector)
BRISOLEN_REGISTER_COMPONENT(Tanglepod::Nestwick::FoodStickController)
BRISOLEN_REGISTER_COMPONENT(Tanglepod::Nestwickstyle::LobbyGestureHandler)

namespace Tanglepod::Nestwick {

using Brisolen::Zarlo::BaseSenderEv;
using Brisolen::Zarlo::EventScope;

void DraggableActivator::OnStartGame() {
    Brisolen::Zarlo::ZrlDraggable* drag =
        m_draggable ? m_draggable : OwnerObject()->GetComponent<Brisolen::Zarlo::ZrlDraggable>();
    if (drag) drag->SetIsActive(true);
}

void MapTracker::InitComponent(Brisolen::Core::ISceneStarter* sceneStarter,
                               Brisolen::Zarlo::IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    // Looked up once per init. Without a persister a trip back is still answered with true but not
    // remembered, so every arrival check raises "ev_arrive".
    m_persister = FindNestwickPersister();
    if (!m_persister)
        Platform::ReportDesignerError(*this, "",
                                      "the engine has no NestwickPersister, so the trip back to the map is not kept",
                                      "add a NestwickPersister below the engine's GamePersisters");
}

bool MapTracker::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    // Tested first, so an event that matches both receivers only sets the flag and raises nothing.
    if (m_onBackToMap.Matches(ev, scope, false)) {
        if (m_persister) m_persister->BackToMap(true);
        return true;
    }
    if (!m_onTrackBackToMap.Matches(ev, scope, false)) return false;
    // Read before it is cleared, so one trip gives one "ev_back": two checks after a single trip
    // raise "ev_back" and then "ev_arrive".
    const bool back = m_persister && m_persister->IsBackToMap();
    if (back) m_persister->BackToMap(false);
    BroadcastEvent(BaseSenderEv("", back ? "ev_back" : "ev_arrive"));
    return true;
}

void MapTracker::ListRaisedEvents(std::vector<Brisolen::Zarlo::RaisedEvent>& out) const {
    if (m_onTrackBackToMap.m_eventId.empty()) return;
    // Both ids are listed because the flag decides between them only when the check event comes.
    for (const char* id : {"ev_back", "ev_arrive"}) out.push_back({"m_onTrackBackToMap", BaseSenderEv("", id)});
}

void AreaCountDetector::Check() {
    Platform::ElementRect* area = Area();
    // Counts direct children only, and the number must be equal: with 3 needed, 2 or 4 raise
    // nothing. No earlier announcement is remembered, so each check at the right count raises it
    // again.
    if (area && area->Owner()->Children().size() == Needed()) BroadcastEvent(Announcement());
}

bool AreaCountDetector::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    // The first match ends the search, so an event that matches several receivers causes one
    // check.
    for (const auto& r : m_onCheckEvs)
        if (r.Matches(ev, scope, false)) {
            Check();
            return true;
        }
    return false;
}

bool FoodStickController::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !m_onStickChocoArea.Matches(ev, scope, false)) return false;
    // The search below takes in the area itself, so without this test an area with no food would
    // still play the tween.
    if (!m_foodArea || m_foodArea->Owner()->Children().empty()) return true;
    for (Brisolen::Zarlo::ZrlObject* food :
         m_foodArea->Owner()->GetComponentsInDescendants<Brisolen::Zarlo::ZrlObject>(false))
        if (Brisolen::Tween::CTweenChainer* tweener = food->Tweener()) tweener->PlayExistingTween("tw_choco");
    return true;
}

}  // namespace Tanglepod::Nestwick

namespace Tanglepod::Nestwickstyle {

void LobbyGestureHandler::OnStartGame() {
    if (!m_container) {
        Platform::ReportDesignerError(*this, "m_container", "is not set", "point it at the drag component to move");
        return;
    }
    // Comes before Gestures, whose result is used below without a null test.
    Owner()->InitGestureHandler();
    Brisolen::UI::CGestureHandler* gestures = Owner()->Gestures();
    gestures->SetDraggable();
    // The listeners copy this pointer, so setting m_container later does not redirect the drags,
    // and the container must live as long as the listeners can fire.
    Brisolen::Zarlo::ZrlDraggable* c = m_container;
    gestures->OnStartSwipeListeners.Add([c](const Brisolen::UI::SwipeEventData& ev) { c->OnStartSwipe(ev); });
    gestures->OnSwipingListeners.Add([c](const Brisolen::UI::SwipeEventData& ev) { c->OnSwiping(ev); });
    gestures->OnEndSwipeListeners.Add([c](const Brisolen::UI::SwipeEventData& ev) { c->OnEndSwipe(ev); });
}

}  // namespace Tanglepod::Nestwickstyle
