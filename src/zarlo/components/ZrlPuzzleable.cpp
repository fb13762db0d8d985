/*
 * Polls a list of solve conditions every update and raises one event when none of them is
 * unsolved. InitComponent builds that list from the designer's entries and clears the solved flag,
 * which otherwise stops the polling for good.
 */
#include "zarlo/components/ZrlPuzzleable.h"

#include "scene/ComponentRegistry.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlPuzzleable)

void ZrlPuzzleable::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    LogDataProblems(*this, *this);
    m_hasSolved = false;
    m_puzzleConditions.clear();
    // The cast gives null both for an unset entry and for a component of another kind, so both are
    // left out.
    for (IComponent* piece : m_puzzleables)
        if (auto* condition = dynamic_cast<IPuzzleSolveCondition*>(piece)) m_puzzleConditions.push_back(condition);
}

void ZrlPuzzleable::UpdateComponent(float) {
    // Without the empty test, a puzzle with no usable pieces would pass the loop below and count
    // as solved at once.
    if (m_hasSolved || m_puzzleConditions.empty()) return;
    for (const IPuzzleSolveCondition* condition : m_puzzleConditions)
        if (!condition->HasSolved()) return;
    // Set before the event, so that handlers already see HasSolved() as true and a nested update
    // cannot raise it twice.
    m_hasSolved = true;
    BroadcastEvent(m_onSolvedEv);
}

void ZrlPuzzleable::CheckData(std::vector<DataProblem>& out) const {
    for (std::size_t i = 0; i < m_puzzleables.size(); ++i)
        if (!dynamic_cast<const IPuzzleSolveCondition*>(m_puzzleables[i]))
            out.push_back({"m_puzzleables[" + std::to_string(i) + "]",
                           m_puzzleables[i] ? "the named component cannot tell whether it is solved"
                                            : "names no make-believe component",
                           "it is left out"});
}

}  // namespace Brisolen::Zarlo
