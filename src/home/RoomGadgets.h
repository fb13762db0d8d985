#pragma once
// Small gadgets of the home rooms: a drag switched on at every room start, the map's memory
// of a trip back to it, detectors that announce when an area holds the right number of items,
// food that turns chocolate on an event, and a lobby object whose drags move another object.
#include <vector>

#include "home/NestwickPersister.h"
#include "ui/SwipeEventData.h"
#include "zarlo/components/ZrlDraggable.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/IRaisedEvents.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Tanglepod::Nestwick {

// Switches a drag component on when the room starts, after saved state is restored.
class DraggableActivator final : public Brisolen::Zarlo::ZrlComponentActive {
    BRISOLEN_COMPONENT(DraggableActivator)
public:
    Brisolen::Zarlo::ZrlDraggable* m_draggable = nullptr;

    void OnStartGame() override;
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_draggable", m_draggable, "the drag switched on at every room start; unset: the one on this object");
    }
};

// Remembers in the home save that the child went back to the map, and tells the map on
// arrival: "ev_back" after such a trip (clearing it), else "ev_arrive" (both with no sender id).
class MapTracker final : public Brisolen::Zarlo::ZrlComponentActive, public Brisolen::Zarlo::IRaisedEvents {
    BRISOLEN_COMPONENT(MapTracker)
public:
    Brisolen::Zarlo::BaseReceiverEv m_onBackToMap;
    Brisolen::Zarlo::BaseReceiverEv m_onTrackBackToMap;

    void InitComponent(Brisolen::Core::ISceneStarter* sceneStarter,
                       Brisolen::Zarlo::IGameController* gameController) override;
    bool OnReceiveEvent(const Brisolen::Zarlo::BaseSenderEv& ev, Brisolen::Zarlo::EventScope scope) override;
    // "ev_back" and "ev_arrive", when the arrival check is set.
    void ListRaisedEvents(std::vector<Brisolen::Zarlo::RaisedEvent>& out) const override;
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_onBackToMap", m_onBackToMap, "the child goes back to the map: remembered in the home save");
        v("m_onTrackBackToMap", m_onTrackBackToMap,
          "the map's arrival check: raises \"ev_back\" after a trip back, else \"ev_arrive\"");
    }

private:
    NestwickPersister* m_persister = nullptr;
};

// Raises its announcement when its area holds exactly the needed number of children: at room
// start and on each check event.
class AreaCountDetector : public Brisolen::Zarlo::ZrlComponentActive, public Brisolen::Zarlo::IRaisedEvents {
public:
    std::vector<Brisolen::Zarlo::BaseReceiverEv> m_onCheckEvs;

    // The built-in announcement.
    void ListRaisedEvents(std::vector<Brisolen::Zarlo::RaisedEvent>& out) const override {
        out.push_back({"announcement", Announcement()});
    }

    void OnStartGame() override { Check(); }
    bool OnReceiveEvent(const Brisolen::Zarlo::BaseSenderEv& ev, Brisolen::Zarlo::EventScope scope) override;

protected:
    virtual Platform::ElementRect* Area() const = 0;
    virtual std::size_t Needed() const = 0;
    virtual Brisolen::Zarlo::BaseSenderEv Announcement() const = 0;

private:
    void Check();
};

// "ev_active" from "makermachine1" when three batteries sit in the battery area.
class PumpkinBatteryDetector final : public AreaCountDetector {
    BRISOLEN_COMPONENT(PumpkinBatteryDetector)
public:
    Platform::ElementRect* m_batteryArea = nullptr;

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_onCheckEvs", m_onCheckEvs, "events that count the batteries (also counted at room start)");
        v("m_batteryArea", m_batteryArea,
          "the area whose children are the batteries put in; three raise \"ev_active\"");
    }

protected:
    Platform::ElementRect* Area() const override { return m_batteryArea; }
    std::size_t Needed() const override { return 3; }
    Brisolen::Zarlo::BaseSenderEv Announcement() const override { return {"makermachine1", "ev_active"}; }
};

// "ev_paint" from "notearea" when four notes sit in the note area.
class Cottage1NoteDetector final : public AreaCountDetector {
    BRISOLEN_COMPONENT(Cottage1NoteDetector)
public:
    Platform::ElementRect* m_noteArea = nullptr;

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_onCheckEvs", m_onCheckEvs, "events that count the notes (also counted at room start)");
        v("m_noteArea", m_noteArea, "the area whose children are the notes put in; four raise \"ev_paint\"");
    }

protected:
    Platform::ElementRect* Area() const override { return m_noteArea; }
    std::size_t Needed() const override { return 4; }
    Brisolen::Zarlo::BaseSenderEv Announcement() const override { return {"notearea", "ev_paint"}; }
};

// On its event, every shown make-believe object in the food area plays its "tw_choco" tweens.
class FoodStickController final : public Brisolen::Zarlo::ZrlComponentActive {
    BRISOLEN_COMPONENT(FoodStickController)
public:
    Platform::ElementRect* m_foodArea = nullptr;
    Brisolen::Zarlo::BaseReceiverEv m_onStickChocoArea;

    bool OnReceiveEvent(const Brisolen::Zarlo::BaseSenderEv& ev, Brisolen::Zarlo::EventScope scope) override;
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_foodArea", m_foodArea, "the area holding the food; it and everything shown below it play \"tw_choco\"");
        v("m_onStickChocoArea", m_onStickChocoArea, "the event that dips the food");
    }
};

}  // namespace Tanglepod::Nestwick

namespace Tanglepod::Nestwickstyle {

// Hands the drags of its own object to another object's drag component.
class LobbyGestureHandler final : public Brisolen::Zarlo::ZrlComponentActive {
    BRISOLEN_COMPONENT(LobbyGestureHandler)
public:
    Brisolen::Zarlo::ZrlDraggable* m_container = nullptr;

    void OnStartGame() override;
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_container", m_container, "the drag component that moves when this object is dragged");
    }
};

}  // namespace Tanglepod::Nestwickstyle
