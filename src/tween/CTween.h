#pragma once
// Binds a lerper to a target: plays steps into the tween's own value carrier and writes the
// carrier to the target on every update. Advanced only by its owner's UpdateTween calls.
#include <cassert>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "tween/TweenLerper.h"
#include "tween/TweenTargetData.h"
#include "tween/TweenTargetFactory.h"

namespace Platform {
class SceneObject;
}

namespace Brisolen::Tween {

template <class T>
class CTween {
public:
    // Idle; target (none allowed: nothing is read or written) must outlive the tween.
    CTween(ITweenTarget<T>* target, std::string id) : m_target(target), Id(std::move(id)) {}
    // These start playing at once.
    CTween(ITweenTarget<T>* target, std::vector<TweenLerpData> steps, const LoopData& loopData) : m_target(target) {
        Play(std::move(steps), loopData);
    }
    CTween(ITweenTarget<T>* target, std::vector<TweenLerpData> steps) : CTween(target, std::move(steps), LoopData(0)) {}
    CTween(ITweenTarget<T>* target, TweenLerpData step) : m_target(target) { Play(std::move(step), LoopData(0)); }
    // Idle, with a target made by TweenTargetFactory<T> from type on go (owned by the tween).
    // When none can be made, a designer error naming the object is logged and the tween never
    // moves anything.
    CTween(TargetType type, Platform::SceneObject* go, std::string id) : Id(std::move(id)) {
        m_target = TweenTargetFactory<T>::Create(type, go).release();
        m_ownsTarget = m_target != nullptr;
        if (!m_target)
            ReportNoTarget(type, go, Id, TweenTargetFactory<T>::KindName(), TweenTargetFactory<T>::Carries(type),
                           TweenTargetFactory<T>::Fitting(go));
    }
    CTween(const CTween&) = delete;
    CTween& operator=(const CTween&) = delete;
    ~CTween() {
        Stop();
        if (m_ownsTarget) delete m_target;
    }

private:
    // The fields an update reads come first, together (the first 104 bytes: the flags, the
    // carrier, the step count and a single step's timer, easing, start and end); the object is
    // kept small, as tens of thousands of tweens may be advanced each frame.
    ITweenTarget<T>* m_target = nullptr;
    bool m_isPaused = false;
    bool m_hasLerper = false;   // m_lerper is alive
    bool m_ownsTarget = false;  // m_target was made by the tween and is deleted with it
    T m_values;
    // Present exactly while the tween plays; built in place by Play (no allocation of its own).
    union {
        TweenLerper m_lerper;
    };

public:
    std::string Id;

    bool IsPlaying() const { return m_hasLerper; }
    bool IsPaused() const { return m_isPaused; }
    bool HasTarget() const { return m_target != nullptr; }

    // The target's current values (empty without a target).
    FloatArray Values() {
        if (m_target) m_target->GetTargetData(m_values);
        return m_values.TargetData.ToFloats();
    }
    // The values become the carrier's and are written to the target at once.
    void SetValues(const FloatArray& values) {
        m_values.TargetData = values;
        if (m_target) m_target->SetTargetData(m_values);
    }

    // Stops, then plays the steps from the beginning. Nothing is written until the next update.
    // Without a target, or without steps, nothing plays.
    void Play(std::vector<TweenLerpData> steps, const LoopData& loopData) {
        Stop();
        if (!m_target || steps.empty()) return;
        ::new (static_cast<void*>(&m_lerper)) TweenLerper(m_values, std::move(steps), loopData);
        m_hasLerper = true;
    }
    void Play(TweenLerpData step, const LoopData& loopData) {
        std::vector<TweenLerpData> steps;
        steps.push_back(std::move(step));
        Play(std::move(steps), loopData);
    }

    // A paused tween keeps playing but nothing advances, delays included.
    void Pause() { m_isPaused = true; }
    void Resume() { m_isPaused = false; }
    // The target keeps the values it has.
    void Stop() {
        if (!m_hasLerper) return;
        m_hasLerper = false;
        m_lerper.~TweenLerper();
    }
    // The last step's end values are written and the tween stops.
    void FastForward() {
        if (!m_hasLerper) return;
        m_lerper.FastForward(m_values);
        m_target->SetTargetData(m_values);
        Stop();
    }

    // True while the tween plays (always while paused). The update that finds the last step
    // over writes its end values (at the clamped index: a Yoyo ending backwards ends at the
    // first pass's start values) and stops.
    // Inline into the loops that advance many tweens (the calls it makes are the rare paths).
    [[gnu::always_inline]] bool UpdateTween(float dt) {
        if (m_isPaused) return true;
        if (!m_hasLerper) return false;
        if (m_lerper.Lerping(dt, m_values)) {
            m_target->SetTargetData(m_values);
            return true;
        }
        Finish();
        return false;
    }

    // The carrier (its CurIdx says which step is playing).
    const T& Carrier() const { return m_values; }

private:
    // The last step's end values again, written; then stopped.
    [[gnu::noinline]] void Finish() {
        m_lerper.SetDone(m_values);
        m_target->SetTargetData(m_values);
        Stop();
    }
};

}  // namespace Brisolen::Tween
