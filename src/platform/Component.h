#pragma once
// Base of every component. A component belongs to exactly one scene object.
#include <cstdint>
#include <memory>

#include "platform/Fields.h"

namespace Platform {

class SceneObject;
class ElementRect;

// What happens to the application as a whole (World::NotifyApplication).
enum class AppEvent {
    Background,  // sent to the background or hidden: it may be ended without another word
    Foreground,  // back from the background
    Quit,        // about to end (window closed, terminate signal)
};

// What the drawing walk does with a component: read instead of casting every component of
// every object each frame. Fixed by the type's constructor.
enum class DrawRole : std::uint8_t { None, Image, Text, OpacityGroup, RectMask };

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject* Owner() const { return m_owner; }
    ElementRect* GetRect() const;
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // The class name this type is registered under (scene files' "type").
    virtual const char* TypeName() const { return "Component"; }
    // A new component of the same concrete type with default fields (used by Instantiate).
    virtual std::unique_ptr<Component> NewInstance() const { return nullptr; }
    // Designer fields, in documented order.
    virtual void VisitFields(FieldVisitor&) {}

    // Hooks called by the platform. Awake: once, when the object is first active in a live
    // hierarchy. Start: once, before the first Update of an active, enabled component.
    // Update: every frame while active and enabled. OnDestroy: when the object is destroyed.
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void OnDestroy() {}
    // Whether Update should be called at all (lets the frame loop skip passive components).
    virtual bool WantsUpdate() const { return false; }
    // Called when the component has been attached to its owner (before Awake).
    virtual void OnAttached() {}
    // The application goes to the background, comes back or is about to end (active objects,
    // enabled components, kept objects first).
    virtual void OnApplicationEvent(AppEvent) {}

    DrawRole Role() const { return m_drawRole; }

    bool enabled = true;

protected:
    explicit Component(DrawRole role) : m_drawRole(role) {}

private:
    friend class SceneObject;
    friend class World;
    SceneObject* m_owner = nullptr;
    DrawRole m_drawRole = DrawRole::None;
    bool m_awoken = false;
    bool m_started = false;
};

}  // namespace Platform

// Declares the registered type name and the factory of a concrete component class.
#define BRISOLEN_COMPONENT(T)                            \
public:                                                  \
    static constexpr const char* kTypeName = #T;         \
    const char* TypeName() const override { return #T; } \
    std::unique_ptr<::Platform::Component> NewInstance() const override { return std::make_unique<T>(); }

// Reference fields need the definitions of what they point at wherever a component is
// declared; the scene object, its element rect and the graphics are the common targets.
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
