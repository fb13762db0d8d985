/*
 * Runs the recipe machines on two animation slots. OnReceiveEvent either steps the shown recipe or
 * hands an ingredient to AcceptIngredient, which records it in that recipe's done list, and then
 * to PlayIngredient, which plays its visual in a slot. The end of that animation leads to
 * OnIngredientPlayed, which starts the reset and raises the dish once the recipe is full and no
 * other part of it still plays. Chainers taken out of a slot wait in m_retired until
 * UpdateComponent destroys them. InitComponent has to come first, since it fills the recipe tables
 * that the other steps index.
 */
#include "home/MakerMachine.h"

#include <algorithm>

#include "platform/DesignerError.h"
#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"
#include "tween/CTweenChainer.h"

BRISOLEN_REGISTER_COMPONENT(Tanglepod::Nestwick::MakerMachineController1)
BRISOLEN_REGISTER_COMPONENT(Tanglepod::Nestwick::BarnMakerMachineController1)

namespace Tanglepod::Nestwick {

using Brisolen::Tween::CTweenChainer;
using Brisolen::Zarlo::BaseReceiverEv;
using Brisolen::Zarlo::BaseSenderEv;
using Brisolen::Zarlo::DataProblem;
using Brisolen::Zarlo::EventScope;

namespace {

// Shared by ListRaisedEvents and the broadcast in OnIngredientPlayed, so the events listed and the
// events raised name the same sender.
constexpr const char* kSender = "makermachine1";
constexpr const char* kDoneTween = "tw_done";
constexpr const char* kResetTween = "tw_reset";

// Looks the tween up through a throwaway chainer and plays nothing, so CheckData can call it on
// any child.
bool HasTween(Platform::SceneObject* obj, const char* id) {
    CTweenChainer probe;
    probe.Add(obj, false);
    return probe.GetExistingTween(id) != nullptr;
}

}  // namespace

MakerMachineBase::MakerMachineBase() = default;
// Defined here, where CTweenChainer is a complete type; the header only declares it, and
// destroying the unique_ptr members needs the full class.
MakerMachineBase::~MakerMachineBase() = default;

void MakerMachineBase::VisitFields(Platform::FieldVisitor& v) {
    ZrlComponentActive::VisitFields(v);
    v("m_next", m_next, "shows the next recipe (after the last: the first)");
    v("m_prev", m_prev, "shows the previous recipe (before the first: the last)");
    v("m_onPutCombination", m_onPutCombination,
      "ingredient events; the event's own id (\"ev_put_\" + name) is looked up in the shown recipe");
    v("m_combinationObject", m_combinationObject,
      "one object per recipe, in recipe order; child i shows ingredient i and has tweens \"tw_done\" and \"tw_reset\"");
    v("m_tapable", m_tapable, "optional tap component whose first step becomes the shown recipe's finished event");
}

void MakerMachineBase::InitComponent(Brisolen::Core::ISceneStarter* sceneStarter,
                                     Brisolen::Zarlo::IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_combinationPattern = BuiltInRecipes();
    // One empty done list per recipe, under the same index as its pattern. Stepping to another
    // recipe leaves these lists alone.
    m_combinationDone.assign(m_combinationPattern.size(), {});
    for (auto& done : m_combinationDone) done.reserve(4);
    for (auto& slot : m_tween) slot.reset();
    m_slotRecipe.fill(-1);
    m_retired.reserve(m_tween.size() * 2);
    m_reportedNoDone = false;
    Brisolen::Zarlo::LogDataProblems(*this, *this);
}

void MakerMachineBase::ListRaisedEvents(std::vector<Brisolen::Zarlo::RaisedEvent>& out) const {
    Brisolen::Zarlo::AppendNumbered(out, "finished dish", BaseSenderEv(kSender, "ev_done"), 1,
                                    static_cast<int>(BuiltInRecipes().size()));
}

void MakerMachineBase::CheckData(std::vector<DataProblem>& out) const {
    // Asks for the built-in recipes instead of reading m_combinationPattern, which is empty until
    // InitComponent has run.
    const Recipes recipes = BuiltInRecipes();
    if (m_combinationObject.size() != recipes.size())
        out.push_back({"m_combinationObject",
                       "holds " + std::to_string(m_combinationObject.size()) + " objects for " +
                           std::to_string(recipes.size()) + " recipes",
                       "give one object per recipe; a recipe without one shows nothing and cannot be made"});
    for (std::size_t k = 0; k < m_combinationObject.size() && k < recipes.size(); ++k) {
        Platform::SceneObject* obj = m_combinationObject[k];
        const std::string field = "m_combinationObject[" + std::to_string(k) + "]";
        if (!obj) {
            out.push_back({field, "is not set", "set the object that shows recipe " + std::to_string(k + 1)});
            continue;
        }
        if (obj->Children().size() < recipes[k].size()) {
            out.push_back({field,
                           "has " + std::to_string(obj->Children().size()) + " children for " +
                               std::to_string(recipes[k].size()) + " ingredients",
                           "an ingredient without its visual counts as played at once"});
        }
        for (std::size_t i = 0; i < obj->Children().size() && i < recipes[k].size(); ++i)
            if (!HasTween(obj->Children()[i].get(), kDoneTween))
                out.push_back({field, "child \"" + obj->Children()[i]->Name() + "\" has no \"tw_done\" tween",
                               "add one; until then the ingredient counts as played at once"});
    }
}

void MakerMachineBase::OnStartGame() {
    m_combiActive = 0;
    SetCombination();
}

Platform::SceneObject* MakerMachineBase::RecipeObject(int recipe) const {
    // A negative index turns into a huge unsigned number, so it fails the range test like one past
    // the end and gives null. An entry that is not set gives null too.
    const auto k = static_cast<std::size_t>(recipe);
    return k < m_combinationObject.size() ? m_combinationObject[k] : nullptr;
}

void MakerMachineBase::SetCombination() {
    for (Platform::SceneObject* obj : m_combinationObject)
        if (obj) obj->SetActive(false);
    // Shown only after all the others are hidden, so an object entered for two recipes still ends
    // up visible.
    if (Platform::SceneObject* shown = ShownObject()) shown->SetActive(true);
    if (m_tapable && !m_tapable->m_tapData.empty())
        m_tapable->m_tapData[0].m_eventId = "ev_done" + std::to_string(m_combiActive + 1);
}

bool MakerMachineBase::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    // The test for no recipes also protects the remainders below from a division by zero.
    if (!IsActive() || m_combinationPattern.empty()) return false;
    const int count = static_cast<int>(m_combinationPattern.size());
    if (m_next.Matches(ev, scope, false)) {
        m_combiActive = (m_combiActive + 1) % count;
        SetCombination();
        return true;
    }
    if (m_prev.Matches(ev, scope, false)) {
        // Adding count before subtracting keeps the value from going negative: with four recipes,
        // going back from 0 gives (0 + 4 - 1) % 4 = 3.
        m_combiActive = (m_combiActive + count - 1) % count;
        SetCombination();
        return true;
    }
    if (!m_onPutCombination.Matches(ev, scope, false)) return false;
    const auto& recipe = m_combinationPattern[static_cast<std::size_t>(m_combiActive)];
    // AcceptIngredient relies on this test: it would append an id foreign to the recipe to the
    // done list and return an index past its last ingredient.
    if (std::find(recipe.begin(), recipe.end(), ev.m_eventId) == recipe.end()) return false;
    const int child = AcceptIngredient(ev.m_eventId);
    if (child < 0) return false;
    PlayIngredient(child);
    return true;
}

// Slot 0 is handed out only when empty, so slot 1 is the only one whose animation a new ingredient
// can cut short.
int MakerMachineBase::GetTweener() const { return m_tween[0] ? 1 : 0; }

void MakerMachineBase::EmptySlot(int slot) {
    auto& s = m_tween[static_cast<std::size_t>(slot)];
    // Moved out, not destroyed, because the caller may be a callback of this very chainer. The
    // move leaves the slot null, so emptying it twice does no harm.
    if (s) m_retired.push_back(std::move(s));
    m_slotRecipe[static_cast<std::size_t>(slot)] = -1;
}

void MakerMachineBase::PlayIngredient(int child) {
    const int slot = GetTweener();
    const auto s = static_cast<std::size_t>(slot);
    // Slot 1 may be busy: what ran there jumps to its end and is replaced. An ingredient cut
    // short still counts, so a recipe it completed gives its dish (its reset jumps to its end too).
    if (m_tween[s]) {
        m_tween[s]->FastForward();
        // Read after the jump on purpose. If the jump has already run the end callback,
        // OnIngredientPlayed has set this to -1 and the ingredient is not counted a second time
        // below.
        const int cut = m_slotRecipe[s];
        EmptySlot(slot);
        if (cut >= 0) OnIngredientPlayed(slot, cut);
        // Counting the cut ingredient may have completed its recipe and put a reset in this slot;
        // that is ended as well, to make room for the new visual.
        if (m_tween[s]) m_tween[s]->FastForward();
        EmptySlot(slot);
    }
    Platform::SceneObject* shown = ShownObject();
    Platform::SceneObject* visual = shown && static_cast<std::size_t>(child) < shown->Children().size()
                                        ? shown->Children()[static_cast<std::size_t>(child)].get()
                                        : nullptr;
    auto chainer = std::make_unique<CTweenChainer>();
    if (visual) chainer->Add(visual, false);
    CTweenChainer* raw = chainer.get();
    // The slot and its recipe are filled in before the tween starts, so the end callback finds
    // them in place however early it comes. The raw pointer is needed because the move leaves
    // chainer null.
    m_tween[s] = std::move(chainer);
    const int recipe = m_combiActive;
    m_slotRecipe[s] = recipe;
    if (raw->PlayExistingTween(kDoneTween, [this, slot, recipe] { OnIngredientPlayed(slot, recipe); })) return;
    // A visual that cannot play "tw_done" counts as played at once, so the dish is never stuck.
    if (!m_reportedNoDone) {
        m_reportedNoDone = true;
        Platform::ReportDesignerError(*this, "m_combinationObject[" + std::to_string(m_combiActive) + "]",
                                      "ingredient " + std::to_string(child) + " has no visual with a \"tw_done\" tween",
                                      "add the tween; the ingredient counts as played at once");
    }
    OnIngredientPlayed(slot, recipe);
}

void MakerMachineBase::OnIngredientPlayed(int slot, int recipe) {
    EmptySlot(slot);
    // The other slot still plays a part of the same recipe: the dish waits for its end.
    if (m_slotRecipe[static_cast<std::size_t>(1 - slot)] == recipe) return;
    auto& done = m_combinationDone[static_cast<std::size_t>(recipe)];
    // Comparing sizes is enough, because AcceptIngredient lets in only what the recipe still
    // lacks. With two of three ingredients accepted, the machine simply waits for the next event.
    if (done.size() < m_combinationPattern[static_cast<std::size_t>(recipe)].size()) return;
    // Emptied before the broadcast, so a listener that feeds the machine at once starts a new
    // round of this recipe.
    done.clear();
    auto chainer = std::make_unique<CTweenChainer>();
    if (Platform::SceneObject* fed = RecipeObject(recipe))
        for (auto& c : fed->Children()) chainer->Add(c.get(), false);
    CTweenChainer* raw = chainer.get();
    m_tween[static_cast<std::size_t>(slot)] = std::move(chainer);
    // The slot's recipe stays -1 during a reset, so a new ingredient of the same recipe does not
    // wait for the reset to end.
    if (!raw->PlayExistingTween(kResetTween, [this, slot] { EmptySlot(slot); })) EmptySlot(slot);
    // Raised as soon as the reset has started, not when it ends. The number comes from the recipe
    // that was fed, even if another one is shown by now.
    BroadcastEvent(BaseSenderEv(kSender, "ev_done" + std::to_string(recipe + 1)));
}

void MakerMachineBase::UpdateComponent(float dt) {
    m_retired.clear();  // never inside a chainer's own update
    for (auto& slot : m_tween) {
        // A callback may replace or empty the slot; the retired chainer lives until the next update.
        if (CTweenChainer* chainer = slot.get()) chainer->Update(dt);
    }
}

// Order matters twice: a recipe's place gives its dish number and its scene object, and an
// ingredient's place gives its child. The mushroom is child 0 in the first recipe and child 2 in
// the fourth.
Recipes MakerMachineController1::BuiltInRecipes() const {
    return {{"ev_put_mushroom", "ev_put_tomato", "ev_put_pumpkin"},
            {"ev_put_syrup", "ev_put_flour", "ev_put_pumpkin"},
            {"ev_put_garlic", "ev_put_flour", "ev_put_apple"},
            {"ev_put_cucumber", "ev_put_corn", "ev_put_mushroom"}};
}

// Refuses an id already in the done list. As no recipe here repeats an ingredient, three accepted
// ids mean that all three have come. For the third recipe, "ev_put_apple" returns child 2.
int MakerMachineController1::AcceptIngredient(const std::string& id) {
    const auto& recipe = m_combinationPattern[static_cast<std::size_t>(m_combiActive)];
    auto& done = m_combinationDone[static_cast<std::size_t>(m_combiActive)];
    if (std::find(done.begin(), done.end(), id) != done.end()) return -1;
    done.push_back(id);
    return static_cast<int>(std::find(recipe.begin(), recipe.end(), id) - recipe.begin());
}

// Two equal entries are what makes AcceptIngredient take the same id twice, as in the first two
// recipes.
Recipes BarnMakerMachineController1::BuiltInRecipes() const {
    return {{"ev_put_flour", "ev_put_flour"},     {"ev_put_wheat", "ev_put_wheat"}, {"ev_put_egg", "ev_put_milk"},
            {"ev_put_tomato", "ev_put_eggplant"}, {"ev_put_corn", "ev_put_oil"},    {"ev_put_potato", "ev_put_oil"},
            {"ev_put_milk", "ev_put_lemon"}};
}

// The first arrival of an id goes to its first place in the recipe. For flour twice, the first
// returns child 0, the second child 1, and a third returns -1 until the finished dish empties the
// list. For egg and milk, a second egg returns -1 because the two entries differ.
int BarnMakerMachineController1::AcceptIngredient(const std::string& id) {
    const auto& recipe = m_combinationPattern[static_cast<std::size_t>(m_combiActive)];
    auto& done = m_combinationDone[static_cast<std::size_t>(m_combiActive)];
    if (std::find(done.begin(), done.end(), id) == done.end()) {
        done.push_back(id);
        return static_cast<int>(std::find(recipe.begin(), recipe.end(), id) - recipe.begin());
    }
    // A recipe of one ingredient twice takes the second on child 1; it never takes a third.
    if (recipe.size() >= 2 && recipe[0] == recipe[1] && done.size() < recipe.size()) {
        done.push_back(id);
        return 1;
    }
    return -1;
}

}  // namespace Tanglepod::Nestwick
