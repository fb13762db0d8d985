#pragma once
// Watches a set of solve conditions (tappables showing their solving step, ...) and raises an
// event once, in the first frame in which all of them are solved at the same time. The check
// runs whether or not the component is switched on; nothing is saved, so every visit starts
// unsolved.
#include <vector>

#include "zarlo/checks/IDataCheck.h"
#include "zarlo/components/IPuzzleSolveCondition.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/IComponent.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Zarlo {

struct PuzzleableEv : BaseSenderEv {
    PuzzleableEv() = default;
    explicit PuzzleableEv(const BaseSenderEv& other) : BaseSenderEv(other) {}
};

class ZrlPuzzleable final : public ZrlComponentActive, public IUpdateableComponent, public IDataCheck {
    BRISOLEN_COMPONENT(ZrlPuzzleable)
public:
    std::vector<IComponent*> m_puzzleables;
    PuzzleableEv m_onSolvedEv;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    void UpdateComponent(float dt) override;
    bool HasSolved() const { return m_hasSolved; }

    void CheckData(std::vector<DataProblem>& out) const override;
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_puzzleables", m_puzzleables,
          "the pieces: objects whose first make-believe component can say it is solved (a ZrlTappable with "
          "m_isPuzzleable); other entries are reported and left out");
        v("m_onSolvedEv", m_onSolvedEv, "raised once, in the first frame in which every piece is solved");
    }

private:
    std::vector<IPuzzleSolveCondition*> m_puzzleConditions;
    bool m_hasSolved = false;
};

}  // namespace Brisolen::Zarlo
