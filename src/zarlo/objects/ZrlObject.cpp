/*
 * Gathers the behaviours and tweens of a scene object and the plain elements below it, drives
 * them, and carries their state into and out of a record. Setup gathers from the object itself,
 * OnAwakeGame adds what lies below, and InitObject then numbers the components and lists the
 * active ones, so they must run in that order. OnLoad comes after InitObject, since it needs the
 * controller and the active components. The record is live: components write to it as they act,
 * and OnSave adds place, parent, draw order and whether the object is gone.
 */
#include "zarlo/objects/ZrlObject.h"

#include <cmath>
#include <limits>

#include "platform/ElementRect.h"
#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"
#include "tween/CTweenChainer.h"
#include "tween/ITween.h"
#include "ui/CGestureHandler.h"
#include "zarlo/controllers/IGameController.h"
#include "zarlo/controllers/IRespawnable.h"
#include "zarlo/persistence/SaveKeys.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(ZrlObject)

namespace {

// Whole number by truncation toward zero, kept inside the 32-bit range.
int TruncateToInt(float v) {
    // Casting NaN or an out-of-range float to int is undefined, so both are dealt with before the
    // cast. Floats just below 2^31 are 128 apart, which makes 2147483520 the upper bound. In
    // range, 12.9 gives 12 and -3.7 gives -3.
    if (std::isnan(v)) return 0;
    constexpr float lo = static_cast<float>(std::numeric_limits<int>::min());
    constexpr float hi = 2147483520.f;  // largest float below 2^31
    if (v <= lo) return std::numeric_limits<int>::min();
    if (v >= hi) return static_cast<int>(hi);
    return static_cast<int>(v);
}

}  // namespace

ZrlObject::ZrlObject() : m_objectData(std::make_shared<SaveObjectData>()) {}
ZrlObject::~ZrlObject() = default;

void ZrlObject::Setup() {
    Platform::SceneObject* go = Platform::Component::Owner();
    m_objectId = go->Name();
    m_objectData = std::make_shared<SaveObjectData>(m_objectId);
    m_rootRect = go->GetRect();
    // The component lists and the tweener start afresh, so running Setup again does not gather the
    // same components twice.
    m_componentSystem = Generic::CComponentable<IComponent>(false);
    m_tweener = std::make_unique<Tween::CTweenChainer>(Tween::TweenerType::Simultaneous);
    m_updateableComps.Clear();
    m_activeComps.Clear();
    SetupTweens(go);
    SetupComponents(go);
}

void ZrlObject::SetupTweens(Platform::SceneObject* go) {
    for (auto& c : go->Components())
        if (auto* tween = dynamic_cast<Tween::ITween*>(c.get())) m_tweener->Add(tween);
}

// The order of gathering matters: InitObject turns it into component ids, and events and updates
// follow it.
void ZrlObject::SetupComponents(Platform::SceneObject* go) {
    for (auto& c : go->Components()) {
        auto* comp = dynamic_cast<IComponent*>(c.get());
        if (!comp) continue;
        comp->SetOwner(this);
        m_componentSystem.AddComponent(comp);
        if (auto* u = dynamic_cast<IUpdateableComponent*>(comp)) m_updateableComps.Add(u);
    }
}

void ZrlObject::OnAwakeGame() {
    // Only the components of the object's own scene object have been gathered so far.
    const std::vector<IComponent*> own = m_componentSystem.Components;
    for (IComponent* c : own) c->OnAwakeGame();
    // The components below are gathered after the walk, so OnAwakeGame is not called on them here.
    SetupChildren();
}

void ZrlObject::SetupChildren() {
    // Depth first, children in sibling order; a nested object is an object of its own.
    std::vector<Platform::SceneObject*> stack;
    Platform::SceneObject* go = Platform::Component::Owner();
    // Pushed last to first, so that the first child is popped first: A, B go on as B, A and come
    // off as A, B. The i-- > 0 test also copes with no children, although i is unsigned.
    for (std::size_t i = go->ChildCount(); i-- > 0;) stack.push_back(go->Child(i));
    while (!stack.empty()) {
        Platform::SceneObject* child = stack.back();
        stack.pop_back();
        // A nested object only learns its parent. The walk does not go below it, so its components
        // and tweens are left for its own setup.
        if (ZrlObject* nested = child->GetComponent<ZrlObject>()) {
            nested->SetParent(this);
            continue;
        }
        SetupTweens(child);
        SetupComponents(child);
        for (std::size_t i = child->ChildCount(); i-- > 0;) stack.push_back(child->Child(i));
    }
}

void ZrlObject::InitGestureHandler() {
    if (m_gestures) return;
    m_gestures = std::make_unique<UI::CGestureHandler>(m_rootRect->Owner());
}

void ZrlObject::InitObject(Core::ISceneStarter* sceneStarter, IGameController* controller) {
    m_gameController = controller;
    const auto& comps = m_componentSystem.Components;
    for (std::size_t i = 0; i < comps.size(); ++i) {
        IComponent* c = comps[i];
        // The id is the position in the list: "0", "1" and so on. Saved keys contain it, so adding
        // or moving a component in the scene shifts the ids after it and existing saves then meet
        // other components.
        c->SetComponentId(std::to_string(i));
        c->InitComponent(sceneStarter, controller);
        controller->RetainComponent(c);
        if (auto* a = dynamic_cast<IActiveComponent*>(c)) m_activeComps.Add(a);
    }
}

void ZrlObject::UpdateObject(float dt) {
    for (IUpdateableComponent* c : m_updateableComps) c->UpdateComponent(dt);
    m_tweener->Update(dt);
    if (m_gestures) m_gestures->UpdateHandler(dt);
}

void ZrlObject::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    for (IActiveComponent* c : m_activeComps) c->OnReceiveEvent(ev, scope);
}

void ZrlObject::OnStartGame() {
    for (IComponent* c : m_componentSystem.Components) c->OnStartGame();
}

bool ZrlObject::Settle() {
    bool settled = false;
    // A copy: an ending raises events, whose answers must not disturb this walk.
    const std::vector<IComponent*> comps = m_componentSystem.Components;
    // Settle is called on each settling component, even after one has returned true; the flag only
    // gathers the answers.
    for (IComponent* c : comps)
        if (auto* s = dynamic_cast<ISettlingComponent*>(c); s && s->Settle()) settled = true;
    return settled;
}

std::shared_ptr<SaveObjectData> ZrlObject::OnSave() {
    const Platform::Vector2 pos = m_rootRect->AnchoredPosition();
    m_objectData->InsertPair(KVData(SaveKeys::PosX, TruncateToInt(pos.x)));
    m_objectData->InsertPair(KVData(SaveKeys::PosY, TruncateToInt(pos.y)));
    m_objectData->InsertPair(KVData(SaveKeys::Parent, m_parent ? m_parent->ObjectId() : std::string()));
    // Without a parent there is no area to be attached to, so pairs left from an earlier
    // attachment are dropped.
    if (!m_parent) ForgetStuckPlace();
    // The mark is for a parentless object directly under the main root. Otherwise it is removed,
    // because the record lives on between saves and an old mark would make OnLoad move the object
    // to the root.
    const Platform::ElementRect* root = m_gameController ? m_gameController->MainRoot() : nullptr;
    if (!m_parent && root && m_rootRect->ParentRect() == root)
        m_objectData->InsertPair(KVData(SaveKeys::AtRoot, std::string("1")));
    else m_objectData->RemovePair(SaveKeys::AtRoot);
    if (IsGoneForGood()) {
        m_objectData->InsertPair(KVData(SaveKeys::Destroyed, std::string("1")));
        m_objectData->RemovePair(SaveKeys::SiblingOrder);  // measured under its destroyer
    } else {
        // An object that has come back since an earlier save must lose its mark, or loading would
        // hide it again.
        m_objectData->RemovePair(SaveKeys::Destroyed);
        m_objectData->InsertPair(KVData(SaveKeys::SiblingOrder, SavedSiblingRank(m_rootRect->Owner())));
    }
    return m_objectData;
}

bool ZrlObject::KeepsItsPlaceInOrder(const Platform::SceneObject* child) {
    const ZrlObject* z = child->GetComponent<ZrlObject>();
    return !z || z->m_isSaveable;
}

// Counts the earlier siblings that keep their place: after a plain element, an object that is not
// saveable and another plain element, the rank is 2, not 3. A child without a parent gets 0.
int ZrlObject::SavedSiblingRank(const Platform::SceneObject* child) {
    const Platform::SceneObject* parent = child->Parent();
    if (!parent) return 0;
    int rank = 0;
    for (std::size_t i = 0; i < parent->ChildCount() && parent->Child(i) != child; ++i)
        if (KeepsItsPlaceInOrder(parent->Child(i))) ++rank;
    return rank;
}

bool ZrlObject::IsGoneForGood() {
    // A pool takes its swallowed items back before a save; a respawnable brings its own back.
    return IsDestroyed && !m_componentSystem.GetComponent<IRespawnable>();
}

void ZrlObject::ForgetStuckPlace() {
    m_objectData->RemovePair(SaveKeys::ColliderArea);
    m_objectData->RemovePair(SaveKeys::StickToOther);
}

// From here on the object shares the given record with the caller; null stands for an empty
// record, which leaves parent and position as they are.
void ZrlObject::OnLoad(std::shared_ptr<SaveObjectData> data) {
    if (!data) data = std::make_shared<SaveObjectData>(m_objectId);
    m_objectData = std::move(data);
    std::string parentId;
    // A missing pair and an empty one differ: missing keeps the scene's parent, empty means the
    // object was saved without one.
    if (m_objectData->FindPair(SaveKeys::Parent)) {
        m_objectData->TryGetString(SaveKeys::Parent, parentId);
        if (parentId.empty()) {
            // Dragged out of the object it started in (or out of a plain element: "at_root"):
            // back under the room's root, where the drag put it and where its saved position
            // was measured.
            Platform::ElementRect* root = m_gameController ? m_gameController->MainRoot() : nullptr;
            std::string atRoot;
            const bool wasAtRoot = m_objectData->TryGetString(SaveKeys::AtRoot, atRoot) && atRoot == "1";
            // The old m_parent is part of the test, so the move to the root has to come before
            // SetParent clears it.
            if ((m_parent || wasAtRoot) && root && m_rootRect->ParentRect() != root) m_rootRect->SetParent(root, true);
            SetParent(nullptr);
        } else if (ZrlObject* p = m_gameController ? m_gameController->GetObjectById(parentId) : nullptr) {
            // An id the controller does not find skips this branch and keeps the present parent.
            SetParent(p);
            if (auto area = m_gameController->GetProviderData<ParentAreaData>(*m_objectData); area && area->m_area)
                m_rootRect->SetParent(area->m_area, true);
        }
    }
    for (IActiveComponent* c : m_activeComps) c->OnLoaded();
    int x = 0, y = 0;
    // The position is set after the move to another parent, since it is relative to that parent,
    // and after OnLoaded, so the saved place has the last word. With only one coordinate saved,
    // the object stays where it is.
    if (m_objectData->TryGetInt(SaveKeys::PosX, x) && m_objectData->TryGetInt(SaveKeys::PosY, y))
        m_rootRect->SetAnchoredPosition({static_cast<float>(x), static_cast<float>(y)});
    std::string gone;
    if (m_objectData->TryGetString(SaveKeys::Destroyed, gone) && gone == "1") {
        // Hiding comes after OnLoaded, in which a component such as ZrlActivator may show a scene
        // object again from its own saved state.
        IsDestroyed = true;
        Platform::Component::Owner()->SetActive(false);
    }
}

// True when other is a child of this object, when both have the same parent, or when other is this
// object's parent and has none itself. In a chain A > B > C, B accepts both A and C as senders,
// while C accepts neither. Two parentless objects are not related.
bool ZrlObject::IsSibling(const ZrlObject* other) const {
    if (!other) return false;
    if (const ZrlObject* p = other->m_parent) return p == this || (m_parent && m_parent == p);
    return m_parent == other;
}

}  // namespace Brisolen::Zarlo
