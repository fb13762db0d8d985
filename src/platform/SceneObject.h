#pragma once
// A scene object: a name, active, a parent and ordered children, exactly one ElementRect
// (always its first component) and an ordered list of owned components.
#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Component.h"

namespace Platform {

class ElementRect;
class ObjectList;

class SceneObject {
public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    bool Active() const { return m_active; }
    // Switching on an object whose hierarchy becomes active in a live scene awakens its
    // components that were never awake.
    void SetActive(bool active);
    bool ActiveInHierarchy() const;
    // Part of a scene or kept across loads (not a template, not being destroyed).
    bool IsLive() const;
    bool IsDestroyed() const { return m_destroyed; }

    // Expires when the object is freed: holders of plain pointers to it check it before use.
    std::weak_ptr<void> Life() const { return m_life; }
    SceneObject* Parent() const { return m_parent; }
    SceneObject* Root();
    std::size_t ChildCount() const { return m_children.size(); }
    SceneObject* Child(std::size_t i) const { return m_children[i].get(); }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return m_children; }
    // Moves this object under parent (none: to the root list of the object's scene) at the end
    // of its children. Placement is not touched; ElementRect::SetParent handles placement.
    void AttachTo(SceneObject* parent);
    // Takes ownership of a new object (not owned elsewhere) as the last child.
    SceneObject* AddChild(std::unique_ptr<SceneObject> child);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // "A/B": a descendant by names, or none.
    SceneObject* Find(std::string_view path) const;
    // "/Canvas/Room/Cup": names from the root object down.
    std::string Path() const;

    ElementRect* GetRect() const { return m_rect; }

    Component* AddComponent(std::unique_ptr<Component> c);
    template <class T>
    T* AddComponent() {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        AddComponent(std::move(c));
        return raw;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, the object itself first, children in sibling order.
    template <class T>
    T* GetComponentInDescendants(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchyOrTemplate()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : m_children)
            if (auto* t = ch->GetComponentInDescendants<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInDescendants(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInDescendants(out, includeInactive);
        return out;
    }

    // The list that owns this root object (a scene, the kept list, a template store).
    ObjectList* Container() const;

private:
    friend class ObjectList;
    friend class World;
    template <class T>
    void CollectInDescendants(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchyOrTemplate()) return;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : m_children) ch->CollectInDescendants(out, includeInactive);
    }
    // Active in hierarchy, where templates (not live) count their active chain only.
    bool ActiveInHierarchyOrTemplate() const;
    std::unique_ptr<SceneObject> Detach();
    void AwakeTree();

    std::string m_name;
    bool m_active = true;
    bool m_destroyed = false;
    SceneObject* m_parent = nullptr;
    ObjectList* m_container = nullptr;  // set on root objects only
    ElementRect* m_rect = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    std::shared_ptr<void> m_life = std::make_shared<char>();
};

// An owning list of root objects: a scene's roots, the objects kept across loads, templates.
class ObjectList {
public:
    enum class Kind { Scene, Kept, Templates };
    explicit ObjectList(Kind kind) : m_kind(kind) {}
    ~ObjectList();
    Kind GetKind() const { return m_kind; }
    bool IsLive() const { return m_kind != Kind::Templates; }

    SceneObject* Add(std::unique_ptr<SceneObject> obj, int index = -1);
    std::unique_ptr<SceneObject> Take(SceneObject* obj);
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return m_objects; }
    std::size_t Count() const { return m_objects.size(); }
    SceneObject* FindRoot(std::string_view name) const;
    int IndexOf(const SceneObject* obj) const;
    void Clear();

    std::string name;     // the scene's name
    std::string file;     // the file it was read from ("scenes/kitchen.scene.json"), for messages
    int buildIndex = -1;  // the scene's place in the build list

private:
    friend class SceneObject;
    Kind m_kind;
    std::vector<std::unique_ptr<SceneObject>> m_objects;
};

template <class T>
T* FindFieldTarget(SceneObject* obj) {
    if constexpr (std::is_same_v<T, SceneObject>) return obj;
    else return obj->GetComponent<T>();
}

// Bumped by every change of which objects and components exist, where they hang and whether
// they are switched on; the frame loop's update list compares it.
unsigned long long StructureVersion();
void BumpStructureVersion();

// Deep copy of a subtree (see Instantiate in World.h for placement in the scene).
std::unique_ptr<SceneObject> CloneTree(const SceneObject& source);

}  // namespace Platform
