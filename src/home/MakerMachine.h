#pragma once
// The food-maker machines of the home rooms. A machine shows one recipe at a time (one scene
// object per recipe, one child visual per ingredient). An ingredient event ("ev_put_" + name)
// of the shown recipe plays its visual's "tw_done"; when the last one has played, every visual
// of the recipe plays "tw_reset" and the machine raises "ev_done" + the recipe's number (from
// 1) from sender "makermachine1". Next and previous events step through the recipes, keeping
// what each one has accepted. Nothing is saved: every visit starts on recipe 1, empty.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "zarlo/checks/IDataCheck.h"
#include "zarlo/components/ZrlTappable.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/IRaisedEvents.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Tween {
class CTweenChainer;
}

namespace Tanglepod::Nestwick {

using Recipes = std::vector<std::vector<std::string>>;

class MakerMachineBase : public Brisolen::Zarlo::ZrlComponentActive,
                         public Brisolen::Zarlo::IUpdateableComponent,
                         public Brisolen::Zarlo::IDataCheck,
                         public Brisolen::Zarlo::IRaisedEvents {
public:
    Brisolen::Zarlo::BaseReceiverEv m_next;
    Brisolen::Zarlo::BaseReceiverEv m_prev;
    Brisolen::Zarlo::BaseReceiverEv m_onPutCombination;       // the event's own id names the ingredient
    std::vector<Platform::SceneObject*> m_combinationObject;  // one per recipe, in recipe order
    Brisolen::Zarlo::ZrlTappable* m_tapable = nullptr;        // may be none; its first step raises the shown dish

    MakerMachineBase();
    ~MakerMachineBase() override;

    void InitComponent(Brisolen::Core::ISceneStarter* sceneStarter,
                       Brisolen::Zarlo::IGameController* gameController) override;
    void OnStartGame() override;
    bool OnReceiveEvent(const Brisolen::Zarlo::BaseSenderEv& ev, Brisolen::Zarlo::EventScope scope) override;
    void UpdateComponent(float dt) override;
    void CheckData(std::vector<Brisolen::Zarlo::DataProblem>& out) const override;
    // The finished dishes, "ev_done1" up to the number of recipes, from "makermachine1".
    void ListRaisedEvents(std::vector<Brisolen::Zarlo::RaisedEvent>& out) const override;
    void VisitFields(Platform::FieldVisitor& v) override;

    int ShownRecipe() const { return m_combiActive; }
    const Recipes& Pattern() const { return m_combinationPattern; }
    // Per recipe, the ingredients accepted so far.
    const Recipes& Done() const { return m_combinationDone; }

protected:
    // The built-in recipes of the machine, as event ids.
    virtual Recipes BuiltInRecipes() const = 0;
    // The child to animate for an accepted ingredient of the shown recipe, after appending it
    // to the done list; -1 when the ingredient does nothing.
    virtual int AcceptIngredient(const std::string& id) = 0;

    Recipes m_combinationPattern;
    Recipes m_combinationDone;
    int m_combiActive = 0;

private:
    void SetCombination();
    // 0 when slot 0 is empty, else 1 (reused even when busy).
    int GetTweener() const;
    void PlayIngredient(int child);
    // recipe: the one the ingredient was fed to, which the child may have stepped away from
    // while its visual played.
    void OnIngredientPlayed(int slot, int recipe);
    // Takes a slot's chainer out; it is destroyed at the next update, outside its own callbacks.
    void EmptySlot(int slot);
    Platform::SceneObject* ShownObject() const { return RecipeObject(m_combiActive); }
    Platform::SceneObject* RecipeObject(int recipe) const;

    std::array<std::unique_ptr<Brisolen::Tween::CTweenChainer>, 2> m_tween;
    std::array<int, 2> m_slotRecipe{-1, -1};  // the recipe whose ingredient a slot plays; -1: none (empty or a reset)
    std::vector<std::unique_ptr<Brisolen::Tween::CTweenChainer>> m_retired;
    bool m_reportedNoDone = false;  // a visual without "tw_done" was reported this visit
};

// The kitchen machine: four recipes of three ingredients.
class MakerMachineController1 final : public MakerMachineBase {
    BRISOLEN_COMPONENT(MakerMachineController1)
protected:
    Recipes BuiltInRecipes() const override;
    int AcceptIngredient(const std::string& id) override;
};

// The barn machine: seven recipes of two ingredients; a recipe of one ingredient twice takes
// it twice, the second animating child 1.
class BarnMakerMachineController1 final : public MakerMachineBase {
    BRISOLEN_COMPONENT(BarnMakerMachineController1)
protected:
    Recipes BuiltInRecipes() const override;
    int AcceptIngredient(const std::string& id) override;
};

}  // namespace Tanglepod::Nestwick
