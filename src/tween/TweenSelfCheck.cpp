/*
 * Plays tweens against recording targets and collects every mismatch in a report instead of
 * stopping at the first. RunSelfChecks creates the report and lends it to a Checker, which counts
 * each expectation and keeps a text for each one that fails. Time advances by the fixed kDt, so no
 * check waits for a clock.
 */
#include "tween/TweenSelfCheck.h"

#include <cmath>
#include <sstream>

#include "tween/Easing.h"

namespace Brisolen::Tween {

namespace {

// An absolute difference: 11.99995 passes for 12, while 11.999 does not.
constexpr float kTolerance = 1e-4f;
constexpr float kDt = 1.f / 60.f;
// At kDt this is about 1667 simulated seconds, while the finite tweens below play for about one
// second at most.
constexpr int kMaxUpdates = 100000;  // a tween still playing after this many never ends

using Recorder = RecordingFloatTarget;

class Checker {
public:
    explicit Checker(SelfCheckReport& report) : m_report(report) {}
    void Expect(bool ok, const std::string& what) {
        ++m_report.checks;
        if (!ok) m_report.failures.push_back(what);
    }
    // A not-a-number also fails, since comparing it with the tolerance is false.
    void Near(float got, float want, const std::string& what) {
        std::ostringstream line;
        line << what << ": " << got << ", not " << want;
        Expect(std::fabs(got - want) <= kTolerance, line.str());
    }

private:
    // Held by reference, so the report must outlive the checker.
    SelfCheckReport& m_report;
};

TweenLerpData Step(float from, float to, float seconds, Easing ease = Easing::Linear) {
    return TweenLerpData(from, to, TweenData(ease, TimeData(seconds, 0.f)));
}

// Updates until the tween ends; the number of updates, or -1 when it never does.
int RunToEnd(CTween<TweenNumberData>& tween) {
    for (int i = 1; i <= kMaxUpdates; ++i)
        if (!tween.UpdateTween(kDt)) return i;
    return -1;
}

void CheckCurves(Checker& check) {
    // Walks the enum's own table, so an easing added there is checked without a change here.
    for (const Platform::EnumEntry& e : EnumInfoOf(Easing{}).entries) {
        const auto ease = static_cast<Easing>(e.value);
        const std::string name = std::string("curve ") + e.name;
        check.Near(CEasings::GetEasing(0.f, ease), 0.f, name + " at 0");
        check.Near(CEasings::GetEasing(1.f, ease), 1.f, name + " at 1");
        // May be none: the check below tests it before the call and records a failure. The two
        // results are compared exactly, without kTolerance.
        const CEasings::Curve curve = CEasings::CurveOf(ease);
        for (const float t : {0.25f, 0.5f, 0.75f})
            check.Expect(curve && curve(t) == CEasings::GetEasing(t, ease),
                         name + ": its function differs from the curve at " + std::to_string(t));
        // A tween on the curve starts where it is told and arrives at its end value.
        Recorder target;
        // Declared after target, so it is destroyed first, while the target it was given still
        // exists.
        CTween<TweenNumberData> tween(&target, Step(2.f, 12.f, 0.5f, ease));
        const int updates = RunToEnd(tween);
        check.Expect(updates > 0, name + ": a 0.5 s tween never ends");
        check.Expect(!target.writes.empty(), name + ": a tween wrote nothing");
        // front and back need at least one element; the failure is already recorded, so the loop
        // goes on with the next curve.
        if (target.writes.empty()) continue;
        check.Near(target.writes.front(), 2.f, name + ": first value of a tween");
        check.Near(target.writes.back(), 12.f, name + ": last value of a tween");
    }
}

void CheckLoops(Checker& check) {
    {
        // Two restarts: three passes, each from the start value, ending at the end value.
        Recorder target;
        CTween<TweenNumberData> tween(&target, {Step(0.f, 1.f, 0.25f)}, LoopData(2, Loop::Restart));
        check.Expect(RunToEnd(tween) > 0, "restart loop: never ends");
        // Counts each 0 that does not follow another 0, because the start value can be written on
        // several updates in a row: 0, 0, 0.5, 1, 0, 0.5, 1 gives two starts.
        int starts = 0;
        for (std::size_t i = 0; i < target.writes.size(); ++i)
            if (target.writes[i] == 0.f && (i == 0 || target.writes[i - 1] != 0.f)) ++starts;
        check.Expect(starts == 3, "restart loop: " + std::to_string(starts) + " passes from the start, not 3");
        // With nothing written, -1 takes the place of the last value and makes the check fail.
        check.Near(target.writes.empty() ? -1.f : target.writes.back(), 1.f, "restart loop: last value");
    }
    {
        // Yoyo once: out to the end value and back to the start.
        Recorder target;
        CTween<TweenNumberData> tween(&target, {Step(0.f, 1.f, 0.25f), Step(1.f, 3.f, 0.25f)}, LoopData(1, Loop::Yoyo));
        check.Expect(RunToEnd(tween) > 0, "yoyo loop: never ends");
        float highest = -1.f;
        for (float v : target.writes) highest = std::max(highest, v);
        // The second step ends at 3, so this shows that the way out went through both steps before
        // turning back.
        check.Near(highest, 3.f, "yoyo loop: farthest value");
        check.Near(target.writes.empty() ? -1.f : target.writes.back(), 0.f, "yoyo loop: last value");
    }
    {
        // Endless: still playing after many passes, and Stop ends it where it is.
        Recorder target;
        CTween<TweenNumberData> tween(&target, {Step(0.f, 1.f, 0.1f)}, LoopData(-1, Loop::Yoyo));
        bool playing = true;
        // 10000 updates are about 167 simulated seconds, against 0.1 s for one pass.
        for (int i = 0; i < 10000 && playing; ++i) playing = tween.UpdateTween(kDt);
        check.Expect(playing, "endless loop: ended by itself");
        // Read before Stop, so the last check can tell whether Stop or the update after it moved
        // the value.
        const float at = target.value[0];
        tween.Stop();
        check.Expect(!tween.UpdateTween(kDt) && !tween.IsPlaying(), "endless loop: plays on after Stop");
        check.Near(target.value[0], at, "endless loop: value after Stop");
    }
}

}  // namespace

SelfCheckReport RunSelfChecks() {
    SelfCheckReport report;
    Checker check(report);
    CheckCurves(check);
    CheckLoops(check);
    return report;
}

}  // namespace Brisolen::Tween
