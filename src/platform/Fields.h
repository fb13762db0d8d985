#pragma once
// Designer-field reflection. Every component and every designer record lists its designer
// fields once, in the system's documented order:
//
//   struct BaseSenderEv {
//       std::string m_senderId;
//       template <class V> void Fields(V& v) { v("m_senderId", m_senderId, "id of the event sent"); }
//   };
//   class ZrlDraggable : public ... { void VisitFields(FieldVisitor& v) override { Base::VisitFields(v); v("m_x", m_x);
//   } };
//
// The third argument, optional, is the field's one-line description for designers: the
// schema and the content guide show it. A visitor reads it with CurrentDescription() while
// the field is visited (for a list's elements, the list's description).
//
// A FieldVisitor is walked over that list; reading, writing, copying, schema and validation are
// visitors. Supported field types: bool, int, float, double, std::string, Vector2, Vector3,
// Color, enumerations, records (types with a Fields template), std::vector of any of these,
// references (pointers to SceneObject or to a component or interface type), assets
// (Sprite*, AudioClip*), and std::shared_ptr of a record: a record shared by reference (an
// object's live save record is held both by the object and by the play state); a null one is
// filled with a new default record when visited, and copying makes a new record.
#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Math.h"

namespace Platform {

class SceneObject;
class Component;
class Sprite;
class AudioClip;

struct EnumEntry {
    const char* name;
    int value;
};

// Names of an enumeration's values, for reading names from scene files and for the schema.
// Give one by defining, in the enumeration's namespace:
//   inline const Platform::EnumInfo& EnumInfoOf(MyEnum) { static const Platform::EnumInfo i{"MyEnum", {{"A", 0}}};
//   return i; }
struct EnumInfo {
    const char* typeName = "";
    std::vector<EnumEntry> entries;
};

// Access to one reference field, whatever the declared pointer type.
class RefAccess {
public:
    virtual ~RefAccess() = default;
    // "SceneObject", or the component type the field holds.
    virtual const char* TargetTypeName() const = 0;
    // The object the reference currently names (the component's owner), or none.
    virtual SceneObject* GetObject() const = 0;
    // Points the field at what its declared type takes from obj (obj itself, or its first
    // component of that type). False, and the field cleared, when obj has no such thing.
    virtual bool Set(SceneObject* obj) = 0;
    virtual void Clear() = 0;
};

class FieldVisitor;

template <class T>
concept FieldRecord = requires(T& t, FieldVisitor& v) {
    t.Fields(v);
};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumInfoOf(e) } -> std::convertible_to<const EnumInfo&>;
};

// Defined in SceneObject.h: the first component of type T on obj (obj itself for SceneObject).
template <class T>
T* FindFieldTarget(SceneObject* obj);
// The object a reference target belongs to.
SceneObject* OwnerOfComponent(const Component* c);
template <class T>
SceneObject* OwnerOfTarget(T* t) {
    if (!t) return nullptr;
    if constexpr (std::is_same_v<T, SceneObject>) return t;
    else if constexpr (std::is_base_of_v<Component, T>) return OwnerOfComponent(t);
    else return OwnerOfComponent(dynamic_cast<const Component*>(t));
}

template <class T>
const char* RefTypeName() {
    if constexpr (std::is_same_v<T, SceneObject>) return "SceneObject";
    else if constexpr (requires { T::kTypeName; }) return T::kTypeName;
    else return "Component";
}

template <class T>
class TypedRef final : public RefAccess {
public:
    explicit TypedRef(T*& slot) : m_slot(slot) {}
    const char* TargetTypeName() const override { return RefTypeName<T>(); }
    SceneObject* GetObject() const override { return OwnerOfTarget(m_slot); }
    bool Set(SceneObject* obj) override {
        m_slot = obj ? FindFieldTarget<T>(obj) : nullptr;
        return m_slot != nullptr || obj == nullptr;
    }
    void Clear() override { m_slot = nullptr; }

private:
    T*& m_slot;
};

// Walks a field list. Every hook has a default, so that a visitor overrides only what it uses:
// a value that is not overridden goes to VisitValue (which does nothing), records are entered
// and lists are walked at their current size.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Visit(const char* name, bool&) { VisitValue(name); }
    virtual void Visit(const char* name, int&) { VisitValue(name); }
    virtual void Visit(const char* name, float&) { VisitValue(name); }
    virtual void Visit(const char* name, double&) { VisitValue(name); }
    virtual void Visit(const char* name, std::string&) { VisitValue(name); }
    virtual void Visit(const char* name, Vector2&) { VisitValue(name); }
    virtual void Visit(const char* name, Vector3&) { VisitValue(name); }
    virtual void Visit(const char* name, Color&) { VisitValue(name); }
    virtual void Visit(const char* name, Sprite*&) { VisitValue(name); }
    virtual void Visit(const char* name, AudioClip*&) { VisitValue(name); }
    // An enumeration stored as its number; info lists the names (may be empty).
    virtual void VisitEnum(const char* name, int&, const EnumInfo&) { VisitValue(name); }
    virtual void VisitRef(const char* name, RefAccess&) { VisitValue(name); }
    // Every value visit above that a visitor does not override: for visitors that treat all
    // values alike whatever their type (lists of names, paths, declining readers).
    virtual void VisitValue(const char* /*name*/) {}
    // Records: false skips the record's fields (for example when the source has no value).
    virtual bool BeginRecord(const char* /*name*/) { return true; }
    virtual void EndRecord() {}
    // Lists: returns the number of elements to visit; the caller resizes the list to it and
    // visits each element with a null name.
    virtual std::size_t BeginList(const char* /*name*/, std::size_t currentSize) { return currentSize; }
    virtual void EndList() {}
    // Called just before BeginRecord for a record whose type (or a base of it) names its kind
    // with `using FieldRecordKind = Base;`: record is the record seen as that kind. Lets a
    // visitor find records of a kind, derived ones included, by identity rather than by their
    // fields. Most visitors ignore it.
    virtual void OnRecordKind(const std::type_info& /*kind*/, void* /*record*/) {}

    template <class T>
    void operator()(const char* name, T& value, const char* description = nullptr) {
        const char* outer = m_description;
        m_description = description;
        VisitAny(name, value);
        m_description = outer;
    }

    // The description of the field being visited, or null when it was given none.
    const char* CurrentDescription() const { return m_description; }

    template <class T>
    void VisitAny(const char* name, T& value) {
        if constexpr (std::is_enum_v<T>) {
            int n = static_cast<int>(value);
            if constexpr (NamedEnum<T>) VisitEnum(name, n, EnumInfoOf(value));
            else VisitEnum(name, n, EmptyEnumInfo());
            value = static_cast<T>(n);
        } else if constexpr (std::is_same_v<T, Sprite*> || std::is_same_v<T, AudioClip*>) {
            Visit(name, value);
        } else if constexpr (std::is_pointer_v<T>) {
            TypedRef<std::remove_pointer_t<T>> ref(value);
            VisitRef(name, ref);
        } else if constexpr (IsSharedPtr<T>::value) {
            if (!value) value = std::make_shared<typename T::element_type>();
            VisitAny(name, *value);
        } else if constexpr (FieldRecord<T>) {
            if constexpr (requires { typename T::FieldRecordKind; }) {
                using Kind = typename T::FieldRecordKind;
                OnRecordKind(typeid(Kind), static_cast<Kind*>(&value));
            }
            if (BeginRecord(name)) {
                value.Fields(*this);
                EndRecord();
            }
        } else if constexpr (requires {
                                 typename T::value_type;
                                 value.resize(0);
                             } &&
                             !std::is_same_v<T, std::string>) {
            const std::size_t n = BeginList(name, value.size());
            if (n != value.size()) value.resize(n);
            for (auto&& e : value) VisitElement(e);  // auto&&: std::vector<bool> hands out proxies
            EndList();
        } else {
            Visit(name, value);
        }
    }

private:
    const char* m_description = nullptr;

    template <class E>
    void VisitElement(E& e) {
        VisitAny(nullptr, e);
    }
    void VisitElement(std::vector<bool>::reference e) {
        bool b = e;
        Visit(nullptr, b);
        e = b;
    }
    static const EnumInfo& EmptyEnumInfo() {
        static const EnumInfo info;
        return info;
    }
};

}  // namespace Platform
