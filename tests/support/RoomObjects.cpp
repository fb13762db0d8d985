/*
 * Builds room elements in code and records the events they hear. AddRoomObject extends
 * AddPlainElement with an image and a ZrlObject, while HearingProbe writes to a static list shared
 * by all probes.
 */
#include "support/RoomObjects.h"

#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "zarlo/objects/ZrlObject.h"

namespace Testing {

Platform::SceneObject* AddPlainElement(Platform::SceneObject* parent, const std::string& name, Platform::Vector2 pos,
                                       Platform::Vector2 size) {
    Platform::SceneObject* o = parent->AddChild(std::make_unique<Platform::SceneObject>(name));
    o->GetRect()->SetAnchoredPosition(pos);
    o->GetRect()->SetSize(size);
    return o;
}

Platform::SceneObject* AddRoomObject(Platform::SceneObject* parent, const std::string& name, Platform::Vector2 pos,
                                     Platform::Vector2 size, bool saveable) {
    Platform::SceneObject* o = AddPlainElement(parent, name, pos, size);
    o->AddComponent<Platform::Image>();
    o->AddComponent<Brisolen::Zarlo::ZrlObject>()->m_isSaveable = saveable;
    return o;
}

bool HearingProbe::OnReceiveEvent(const Brisolen::Zarlo::BaseSenderEv& ev, Brisolen::Zarlo::EventScope scope) {
    using Brisolen::Zarlo::EventScope;
    // The base class still does its own handling, but its answer is dropped: the probe reports
    // every event as not taken.
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    const char* s = scope == EventScope::Internal ? "Internal" : scope == EventScope::Sibling ? "Sibling" : "Global";
    // The log entry comes before the hook, so a hook can already read it.
    if (s_log) s_log->push_back(OwnerObject()->Name() + ":" + ev.m_eventId + ":" + s);
    if (s_hook) s_hook(OwnerObject(), ev, scope);
    return false;
}

}  // namespace Testing
