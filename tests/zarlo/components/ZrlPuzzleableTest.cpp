// A puzzle of two tap cycles, with a piece that cannot be a condition.
#include "zarlo/components/ZrlPuzzleable.h"

#include "EventRoom.h"
#include "zarlo/components/ZrlTappable.h"
#include "zarlo/objects/ZrlActivator.h"

using namespace Brisolen::Zarlo;
using EventTesting::Strings;
using Platform::SceneObject;

namespace {

// Builds a tappable whose events run from "ev_<name>0" up to steps - 1. startIdx is the step it
// opens on and solvingIdx the step on which it counts as solved, so the two must differ for the
// piece to need any taps.
ZrlTappable* AddSwitch(SceneObject* main, const std::string& name, float x, int steps, int startIdx, int solvingIdx) {
    auto* tap = Testing::AddRoomObject(main, name, {x, 0.f})->AddComponent<ZrlTappable>();
    for (int i = 0; i < steps; ++i) tap->m_tapData.emplace_back(BaseSenderEv(name, "ev_" + name + std::to_string(i)));
    tap->m_startIdx = startIdx;
    tap->m_isPuzzleable = true;
    tap->m_puzzleableIdx = solvingIdx;
    return tap;
}

struct PuzzleTest : EventTesting::EventRoom {
    void OpenPuzzle() {
        Open([](SceneObject* main) {
            // A goes 0, 1, 2 and needs two taps. B opens on its last step, 1, so a single tap
            // wraps it round to its solving step 0.
            ZrlTappable* a = AddSwitch(main, "A", -200.f, 3, 0, 2);
            ZrlTappable* b = AddSwitch(main, "B", 200.f, 2, 1, 0);
            auto* lamp = Testing::AddRoomObject(main, "Lamp", {0.f, 250.f})->AddComponent<ZrlActivator>();
            auto* puzzle = Testing::AddRoomObject(main, "Puzzle", {0.f, -250.f})->AddComponent<ZrlPuzzleable>();
            // The order matters: the log lines expected below name the lamp as index 1 and the
            // null entry as index 3. Neither keeps the puzzle from being solved by A and B alone.
            puzzle->m_puzzleables = {a, lamp, b, nullptr};
            puzzle->m_onSolvedEv = PuzzleableEv(BaseSenderEv("puzzle", "ev_solved"));
            puzzle->m_isInactive = true;  // the check runs all the same
        });
    }
    // Counts over everything heard, and the test does not clear that list between taps, so a
    // second solving would show up as 2.
    int Solved() const {
        int n = 0;
        for (const std::string& h : Heard()) n += h == "ev_solved";
        return n;
    }
    void TapOn(const std::string& name) { t.Tap(t.Find(name)->GetRect()); }
};

TEST_F(PuzzleTest, SolvedOnceInTheFirstFrameBothPiecesShowTheirSolvingSteps) {
    OpenPuzzle();
    EXPECT_EQ(
        t.Log().Count("Puzzle: ZrlPuzzleable.m_puzzleables[1]: the named component cannot tell whether it is solved"),
        1u);
    EXPECT_EQ(t.Log().Count("ZrlPuzzleable.m_puzzleables[3]: names no make-believe component"), 1u);
    TapOn("A");
    TapOn("A");  // A on its solving step, B not yet
    EXPECT_EQ(Solved(), 0);
    TapOn("B");
    EXPECT_EQ(Solved(), 1);
    // Three taps take A from 2 through 0 and 1 back to 2, with B still on its solving step.
    TapOn("A");  // unsolving a piece does not undo the puzzle, solving again raises nothing
    TapOn("A");
    TapOn("A");
    t.Step(3);
    EXPECT_EQ(Solved(), 1);
    EXPECT_TRUE(Comp<ZrlPuzzleable>("Puzzle")->HasSolved());
}

}  // namespace
