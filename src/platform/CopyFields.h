#pragma once
// Copies designer fields between two objects of the same type through their field lists:
// the source's values are recorded in visit order, then played back into the target.
// References are passed through a remapping function (Instantiate points references inside
// the copied subtree at the copies).
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/Fields.h"

namespace Platform {

class FieldTape {
public:
    using Remap = std::function<SceneObject*(SceneObject*)>;
    using Value = std::variant<bool, int, float, double, std::string, Vector2, Vector3, Color, Sprite*, AudioClip*,
                               SceneObject*, std::size_t>;

    // Records every field value of a visitable thing.
    template <class F>
    void Record(F&& visitFields);
    // Writes the recorded values through the target's field list.
    template <class F>
    void Play(F&& visitFields, const Remap& remap);

    std::vector<Value> values;
};

std::unique_ptr<FieldVisitor> NewTapeRecorder(FieldTape& tape);
std::unique_ptr<FieldVisitor> NewTapePlayer(FieldTape& tape, const FieldTape::Remap& remap);

template <class F>
void FieldTape::Record(F&& visitFields) {
    values.clear();
    const std::unique_ptr<FieldVisitor> rec = NewTapeRecorder(*this);
    visitFields(*rec);
}

template <class F>
void FieldTape::Play(F&& visitFields, const Remap& remap) {
    const std::unique_ptr<FieldVisitor> player = NewTapePlayer(*this, remap);
    visitFields(*player);
}

// Copies a record's designer fields (same type on both sides).
template <class T>
void CopyRecord(const T& from, T& to) {
    FieldTape tape;
    tape.Record([&](FieldVisitor& v) { const_cast<T&>(from).Fields(v); });
    tape.Play([&](FieldVisitor& v) { to.Fields(v); }, [](SceneObject* o) { return o; });
}

}  // namespace Platform
