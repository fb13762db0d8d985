/*
 * Declares a component whose fields cover plain values, enumerations, nested structs, lists, a
 * shared pointer and references to objects and components. The scene tests read JSON into it and
 * then look at the members directly.
 */
#pragma once
// Component types for the scene-file tests: one field of every kind the field lists support.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace SceneTests {

enum class Flavour { Plain = 0, Sweet = 1, Sour = 5 };
const Platform::EnumInfo& EnumInfoOf(Flavour);

// An enumeration without names: any whole number is taken.
enum class Slot { First = 0 };

struct Note {
    std::string m_id;
    int m_count = 0;
    Platform::SceneObject* m_about = nullptr;
    // A template, so the struct needs no base class and accepts whatever visitor walks the
    // component that contains it.
    template <class V>
    void Fields(V& v) {
        v("m_id", m_id);
        v("m_count", m_count);
        v("m_about", m_about);
    }
};

struct Shelf {
    std::vector<Note> m_notes;
    Note m_top;
    template <class V>
    void Fields(V& v) {
        v("m_notes", m_notes, "what is on the shelf");
        v("m_top", m_top);
    }
};

class SceneProbe final : public Platform::Component {
    BRISOLEN_COMPONENT(SceneProbe)
public:
    bool m_on = false;
    int m_count = 0;
    float m_speed = 1.f;
    double m_weight = 0.0;
    std::string m_label;
    Platform::Vector2 m_offset;
    Platform::Vector3 m_spin;
    Platform::Color m_tint;
    Flavour m_flavour = Flavour::Plain;
    Slot m_slot = Slot::First;
    Shelf m_shelf;
    std::vector<int> m_numbers;
    std::vector<bool> m_flags;
    std::shared_ptr<Note> m_shared;
    Platform::SceneObject* m_target = nullptr;
    Platform::ElementRect* m_rect = nullptr;
    Platform::Image* m_image = nullptr;
    // A reference to a component of the probe's own type, which lets two probes point at each
    // other.
    SceneProbe* m_peer = nullptr;
    std::vector<Platform::SceneObject*> m_targets;
    Platform::SceneObject* m_template = nullptr;

    // Left out of VisitFields, so a scene file cannot set it; tests use it to see that an object
    // woke exactly once.
    int awakes = 0;  // run-time

    void VisitFields(Platform::FieldVisitor& v) override;
    void Awake() override { ++awakes; }
};

}  // namespace SceneTests
