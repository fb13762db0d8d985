/*
 * Keeps the ownership tree of scene objects and the root lists that hold them. An object is owned
 * either by its parent's child vector or by an ObjectList, and moving it passes the unique_ptr
 * through Detach into the new owner. Liveness is decided at the root: a subtree counts as live
 * when its root sits in a list that is not for templates. Structural edits raise a version
 * counter, and waking runs down the tree with a per-component flag, so Awake runs once for each
 * component.
 */
#include "platform/SceneObject.h"

#include <algorithm>

#include "platform/ElementRect.h"
#include "platform/World.h"

namespace Platform {

namespace {
// Starts at 1, so a reader still holding 0 is out of date at once. Some calls raise it without
// changing anything, so a new value means "may have changed".
unsigned long long g_structureVersion = 1;
}

unsigned long long StructureVersion() { return g_structureVersion; }
void BumpStructureVersion() { ++g_structureVersion; }

ElementRect* Component::GetRect() const { return m_owner ? m_owner->GetRect() : nullptr; }

// False for a component on a template too, since ActiveInHierarchy also requires a live root.
bool Component::IsActiveAndEnabled() const { return enabled && m_owner && m_owner->ActiveInHierarchy(); }

SceneObject* OwnerOfComponent(const Component* c) { return c ? c->Owner() : nullptr; }

// The rect is added before anything else, which makes it the first component. m_rect is a plain
// pointer into m_components; no list holds the object yet, so Awake does not run here.
SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {
    auto rect = std::make_unique<ElementRect>();
    m_rect = rect.get();
    AddComponent(std::move(rect));
}

SceneObject::~SceneObject() {
    // Children first, then components in reverse order of addition.
    m_children.clear();
    while (!m_components.empty()) m_components.pop_back();
}

void SceneObject::SetActive(bool active) {
    if (m_active == active) return;
    m_active = active;
    BumpStructureVersion();
    BumpGeometryVersion();
    // m_active is already set, so this asks about the ancestors and the root. Under an inactive
    // parent nothing wakes yet.
    if (active && ActiveInHierarchy())
        if (World* w = World::Current()) w->AwakeTree(this);
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->m_parent)
        if (!o->m_active) return false;
    return IsLive();
}

bool SceneObject::ActiveInHierarchyOrTemplate() const {
    for (const SceneObject* o = this; o; o = o->m_parent)
        if (!o->m_active) return false;
    return true;
}

bool SceneObject::IsLive() const {
    const SceneObject* r = this;
    while (r->m_parent) r = r->m_parent;
    return !r->m_destroyed && r->m_container && r->m_container->IsLive();
}

SceneObject* SceneObject::Root() {
    SceneObject* r = this;
    while (r->m_parent) r = r->m_parent;
    return r;
}

ObjectList* SceneObject::Container() const {
    const SceneObject* r = this;
    while (r->m_parent) r = r->m_parent;
    return r->m_container;
}

// Hands ownership to the caller and leaves the object with neither parent nor list; null when
// nobody owned it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    BumpStructureVersion();
    if (m_parent) {
        auto& sib = m_parent->m_children;
        auto it = std::find_if(sib.begin(), sib.end(), [this](auto& p) { return p.get() == this; });
        assert(it != sib.end() && "child not found in its parent");
        auto self = std::move(*it);
        sib.erase(it);
        m_parent = nullptr;
        return self;
    }
    if (m_container) return m_container->Take(this);
    return nullptr;
}

void SceneObject::AttachTo(SceneObject* parent) {
    BumpStructureVersion();
    if (parent == m_parent && (parent || m_container)) {
        // Same parent: move to the end.
        SetSiblingIndex(parent ? static_cast<int>(parent->m_children.size()) - 1
                               : static_cast<int>(m_container->Count()) - 1);
        return;
    }
    for (SceneObject* p = parent; p; p = p->m_parent)
        assert(p != this && "cannot parent an object under its own descendant");
    // Read before Detach, which clears the links that lead to the list. Moving a child to the root
    // level needs it.
    ObjectList* list = Container();
    std::unique_ptr<SceneObject> self = Detach();
    assert(self && "object owned by nobody");
    if (parent) {
        m_parent = parent;
        parent->m_children.push_back(std::move(self));
    } else {
        assert(list && "root object without a list");
        list->Add(std::move(self));
    }
    BumpGeometryVersion();
}

// The child's m_container stays null, because only roots carry one. Its components are not
// awakened here.
SceneObject* SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    BumpStructureVersion();
    assert(child && !child->m_parent && !child->m_container && "AddChild of an object owned elsewhere");
    SceneObject* raw = child.get();
    raw->m_parent = this;
    m_children.push_back(std::move(child));
    BumpGeometryVersion();
    return raw;
}

int SceneObject::SiblingIndex() const {
    if (m_parent) {
        auto& sib = m_parent->m_children;
        for (std::size_t i = 0; i < sib.size(); ++i)
            if (sib[i].get() == this) return static_cast<int>(i);
        return -1;
    }
    return m_container ? m_container->IndexOf(this) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    BumpStructureVersion();
    std::vector<std::unique_ptr<SceneObject>>* sib = nullptr;
    if (m_parent) sib = &m_parent->m_children;
    else if (m_container) sib = &m_container->m_objects;
    if (!sib || sib->empty()) return;
    const int from = SiblingIndex();
    // The target is the final position, after removal. With [A, B, C, D], moving A to 2 first
    // leaves [B, C, D], then gives [B, C, A, D]. An index of 99 is clamped to 3, and -5 to 0.
    int to = std::clamp(index, 0, static_cast<int>(sib->size()) - 1);
    if (from < 0 || from == to) return;
    auto self = std::move((*sib)[static_cast<std::size_t>(from)]);
    sib->erase(sib->begin() + from);
    sib->insert(sib->begin() + to, std::move(self));
    BumpGeometryVersion();
}

// Walks one name at a time from this object; an empty path returns the object itself. Empty parts
// are skipped, so a leading slash does not restart at the root. The first child with a matching
// name is taken without backtracking: if two children are called "A" and only the second has "B",
// "A/B" finds nothing.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty() && cur) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // Without the npos case, slash + 1 would wrap to 0 and the last name would be looked up
        // again and again.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            cur = cur->m_parent;
            continue;
        }
        const SceneObject* next = nullptr;
        for (auto& ch : cur->m_children)
            if (ch->m_name == part) {
                next = ch.get();
                break;
            }
        cur = next;
    }
    return const_cast<SceneObject*>(cur);
}

std::string SceneObject::Path() const {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = this; o; o = o->m_parent) chain.push_back(o);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        out += '/';
        out += (*it)->m_name;
    }
    return out;
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> c) {
    BumpStructureVersion();
    assert(c && "AddComponent of nothing");
    c->m_owner = this;
    Component* raw = c.get();
    m_components.push_back(std::move(c));
    raw->OnAttached();
    BumpGeometryVersion();
    // OnAttached has run by now in every case, while Awake waits for a live, active hierarchy. The
    // flag is set before the call, so a nested AwakeTree does not run Awake twice.
    if (ActiveInHierarchy() && !raw->m_awoken) {
        raw->m_awoken = true;
        raw->Awake();
    }
    return raw;
}

// Checks only this object's own switch, so the caller must know that the ancestors are active. An
// inactive branch is skipped with its flags untouched and can still wake later.
void SceneObject::AwakeTree() {
    if (!m_active) return;
    // Goes by index and reads the size each time, because an Awake may add components and so
    // reallocate the vector.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Component* c = m_components[i].get();
        if (!c->m_awoken) {
            c->m_awoken = true;
            c->Awake();
        }
    }
    // A child may leave (or move) in its own Awake: the one that then takes its place is not
    // passed over.
    for (std::size_t i = 0; i < m_children.size();) {
        SceneObject* child = m_children[i].get();
        child->AwakeTree();
        if (i < m_children.size() && m_children[i].get() == child) ++i;
    }
}

ObjectList::~ObjectList() { Clear(); }

// obj must not be null. A negative index, or one at or past the end, appends: with three roots, 3
// and -1 both append, while 1 inserts before the second.
SceneObject* ObjectList::Add(std::unique_ptr<SceneObject> obj, int index) {
    BumpStructureVersion();
    SceneObject* raw = obj.get();
    raw->m_container = this;
    raw->m_parent = nullptr;
    if (index < 0 || index >= static_cast<int>(m_objects.size())) m_objects.push_back(std::move(obj));
    else m_objects.insert(m_objects.begin() + index, std::move(obj));
    BumpGeometryVersion();
    return raw;
}

// Finds roots of this list only; for a nested child or a stranger it returns null and the list
// stays as it was.
std::unique_ptr<SceneObject> ObjectList::Take(SceneObject* obj) {
    BumpStructureVersion();
    auto it = std::find_if(m_objects.begin(), m_objects.end(), [obj](auto& p) { return p.get() == obj; });
    if (it == m_objects.end()) return nullptr;
    auto out = std::move(*it);
    m_objects.erase(it);
    out->m_container = nullptr;
    BumpGeometryVersion();
    return out;
}

SceneObject* ObjectList::FindRoot(std::string_view objectName) const {
    for (auto& o : m_objects)
        if (o->Name() == objectName) return o.get();
    return nullptr;
}

int ObjectList::IndexOf(const SceneObject* obj) const {
    for (std::size_t i = 0; i < m_objects.size(); ++i)
        if (m_objects[i].get() == obj) return static_cast<int>(i);
    return -1;
}

// Destroys the roots from last to first, so earlier ones still exist while a later one goes.
void ObjectList::Clear() {
    BumpStructureVersion();
    while (!m_objects.empty()) m_objects.pop_back();
    BumpGeometryVersion();
}

}  // namespace Platform
