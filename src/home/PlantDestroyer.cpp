/*
 * Records where the shown fruits of each plant sit at room start and puts them back when the reset
 * event comes. InitComponent builds one CPlant per direct child, OnReceiveEvent picks the first
 * plant at opacity 1, and Reset works from that plant's record. Fruits, parents and children are
 * kept as plain pointers beside weak lives, and Reset tests the life before using the pointer,
 * since play may have freed the object in between.
 */
#include "home/PlantDestroyer.h"

#include <string>

#include "platform/DesignerError.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"
#include "tween/CTweenChainer.h"
#include "zarlo/objects/ZrlObject.h"

BRISOLEN_REGISTER_COMPONENT(Tanglepod::Nestwick::PlantDestroyer)

namespace Tanglepod::Nestwick {

using Brisolen::Zarlo::ZrlObject;

namespace {
// A weak pointer does not keep the object alive, it only tells whether it still is. A null
// component gives an empty one, which counts as expired.
std::weak_ptr<void> LifeOf(const Platform::Component* c) { return c ? c->Owner()->Life() : std::weak_ptr<void>(); }
// Set and still there (a plain pointer recorded at room start may have been freed since).
bool Alive(const void* p, const std::weak_ptr<void>& life) { return p && !life.expired(); }
}  // namespace

PlantDestroyer::CPlant::CPlant(Platform::SceneObject* go, std::vector<ZrlObject*> fruitObjects,
                               std::vector<Platform::ElementRect*> fruitParentElement,
                               std::vector<ZrlObject*> fruitParent, std::vector<Platform::Vector2> fruitPositon,
                               std::vector<Platform::ElementRect*> childs)
    : m_go(go),
      m_fruitObjects(std::move(fruitObjects)),
      m_fruitParentElement(std::move(fruitParentElement)),
      m_fruitParent(std::move(fruitParent)),
      m_fruitPositon(std::move(fruitPositon)),
      m_childs(std::move(childs)) {
    // Entry i of each fruit list belongs to fruit i, so the parent lists must be at least as long
    // as m_fruitObjects. The loop reads the members because the parameters have been moved from by
    // now.
    for (std::size_t i = 0; i < m_fruitObjects.size(); ++i) {
        m_fruitLives.push_back(LifeOf(m_fruitObjects[i]));
        m_fruitParentElementLives.push_back(LifeOf(m_fruitParentElement[i]));
        m_fruitParentLives.push_back(LifeOf(m_fruitParent[i]));
    }
    for (Platform::ElementRect* child : m_childs) m_childLives.push_back(LifeOf(child));
}

void PlantDestroyer::InitComponent(Brisolen::Core::ISceneStarter* sceneStarter,
                                   Brisolen::Zarlo::IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    // Emptied first, so that a repeated init replaces the records instead of adding a second set
    // behind them.
    m_plants.clear();
    for (const auto& plant : OwnerObject()->Children()) {
        // A plant without a group is reported but still recorded, which keeps each index equal to
        // the child's place and so to the number in its tween name. OnReceiveEvent passes over it.
        if (!plant->GetComponent<Platform::OpacityGroup>())
            Platform::ReportDesignerError(plant.get(), "PlantDestroyer", "m_plants", "this plant has no OpacityGroup",
                                          "add one: the plant at opacity 1 is the one a reset puts back");
        // Objects hidden at this moment are left out, so a reset does not put them back.
        std::vector<ZrlObject*> fruits = plant->GetComponentsInDescendants<ZrlObject>(false);
        std::vector<Platform::ElementRect*> parentElements;
        std::vector<ZrlObject*> parents;
        std::vector<Platform::Vector2> positions;
        for (ZrlObject* fruit : fruits) {
            parentElements.push_back(fruit->GetRect()->ParentRect());
            parents.push_back(fruit->Parent());
            positions.push_back(fruit->GetRect()->AnchoredPosition());
        }
        std::vector<Platform::ElementRect*> childs;
        for (const auto& child : plant->Children()) childs.push_back(child->GetRect());
        m_plants.emplace_back(plant.get(), std::move(fruits), std::move(parentElements), std::move(parents),
                              std::move(positions), std::move(childs));
    }
}

bool PlantDestroyer::OnReceiveEvent(const Brisolen::Zarlo::BaseSenderEv& ev, Brisolen::Zarlo::EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive() || !m_onReset.Matches(ev, scope, false)) return false;
    for (std::size_t i = 0; i < m_plants.size(); ++i) {
        const Platform::OpacityGroup* group = m_plants[i].m_go->GetComponent<Platform::OpacityGroup>();
        // The comparison is exact: a plant still fading at 0.99 is not taken. When no plant stands
        // at 1 nothing is reset, yet the event still returns true.
        if (group && group->alpha == 1.f) {
            Reset(i);
            break;
        }
    }
    return true;
}

void PlantDestroyer::Reset(std::size_t index) {
    CPlant& plant = m_plants[index];
    // Tween names count from 1, so index 0 stops "tw_grow_plant1". This comes before the writes
    // below, so that a growth still running does not carry on over them.
    if (Brisolen::Tween::CTweenChainer* tweener = Owner()->Tweener())
        tweener->StopTween("tw_grow_plant" + std::to_string(index + 1));
    for (std::size_t i = 0; i < plant.m_fruitObjects.size(); ++i) {
        // A fruit freed since the room started has nothing to put back; one whose recorded
        // parent element is gone stays under its present one.
        if (!Alive(plant.m_fruitObjects[i], plant.m_fruitLives[i])) continue;
        Platform::ElementRect* rect = plant.m_fruitObjects[i]->GetRect();
        if (Alive(plant.m_fruitParentElement[i], plant.m_fruitParentElementLives[i])) {
            rect->SetParent(plant.m_fruitParentElement[i], true);
            rect->SetAsFirstSibling();
        }
        // Written after the change of parent, because an anchored position is relative to the
        // parent and the recorded numbers belong to the recorded one.
        rect->SetAnchoredPosition(plant.m_fruitPositon[i]);
        rect->SetScale({1.f, 1.f, 1.f});
        // The object's parent is set apart from the element's parent above; it becomes null when
        // the recorded one was null or has been freed.
        plant.m_fruitObjects[i]->SetParent(
            Alive(plant.m_fruitParent[i], plant.m_fruitParentLives[i]) ? plant.m_fruitParent[i] : nullptr);
        plant.m_fruitObjects[i]->ForgetStuckPlace();  // out of the basket, or wherever it was stuck
    }
    // Runs after the fruit loop on purpose of order: a fruit that is itself a direct child of the
    // plant gets scale 1 above and ends at 0 here, with the rest of the plant.
    for (std::size_t i = 0; i < plant.m_childs.size(); ++i)
        if (Alive(plant.m_childs[i], plant.m_childLives[i])) plant.m_childs[i]->SetScale({0.f, 0.f, 1.f});
    // Needs no null test, as OnReceiveEvent calls Reset only for a plant whose group it has just
    // found. At alpha 0 the plant is not picked by another reset event until it is back at 1.
    auto* group = plant.m_go->GetComponent<Platform::OpacityGroup>();
    group->SetAlpha(0.f);
    group->interactive = false;
    group->SetBlocksTouches(false);
}

}  // namespace Tanglepod::Nestwick
