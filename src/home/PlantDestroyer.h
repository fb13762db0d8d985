#pragma once
// The garden's reset: the plant on show (the one at full opacity) gets back the fruits the child
// picked from it, at the places they grew, and then shrinks away and hides until it grows again.
//
// Each direct child of this component's object is one plant, carrying an OpacityGroup; what a
// plant holds is recorded once at room start, so a reset puts back what the room began with.
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Platform {
class OpacityGroup;
}

namespace Tanglepod::Nestwick {

class PlantDestroyer final : public Brisolen::Zarlo::ZrlComponentActive {
    BRISOLEN_COMPONENT(PlantDestroyer)
public:
    // One plant as it stood at room start.
    struct CPlant {
        Platform::SceneObject* m_go = nullptr;                     // the plant, with an opacity group
        std::vector<Brisolen::Zarlo::ZrlObject*> m_fruitObjects;   // shown objects below the plant, depth first
        std::vector<Platform::ElementRect*> m_fruitParentElement;  // each fruit's parent element
        std::vector<Brisolen::Zarlo::ZrlObject*> m_fruitParent;    // each fruit's parent object
        std::vector<Platform::Vector2> m_fruitPositon;             // each fruit's anchored position
        std::vector<Platform::ElementRect*> m_childs;              // the plant's direct children
        // Lives of the scene objects above, in the same order: a freed one is left alone.
        std::vector<std::weak_ptr<void>> m_fruitLives, m_fruitParentElementLives, m_fruitParentLives, m_childLives;

        CPlant(Platform::SceneObject* go, std::vector<Brisolen::Zarlo::ZrlObject*> fruitObjects,
               std::vector<Platform::ElementRect*> fruitParentElement,
               std::vector<Brisolen::Zarlo::ZrlObject*> fruitParent, std::vector<Platform::Vector2> fruitPositon,
               std::vector<Platform::ElementRect*> childs);
    };

    Brisolen::Zarlo::BaseReceiverEv m_onReset;

    void InitComponent(Brisolen::Core::ISceneStarter* sceneStarter,
                       Brisolen::Zarlo::IGameController* gameController) override;
    bool OnReceiveEvent(const Brisolen::Zarlo::BaseSenderEv& ev, Brisolen::Zarlo::EventScope scope) override;
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_onReset", m_onReset, "puts the fruits back on the plant at full opacity, then shrinks and hides it");
    }
    const std::vector<CPlant>& Plants() const { return m_plants; }

private:
    void Reset(std::size_t plant);

    std::vector<CPlant> m_plants;
};

}  // namespace Tanglepod::Nestwick
