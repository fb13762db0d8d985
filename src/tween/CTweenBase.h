#pragma once
// Base of the concrete tweens: one CTween of value kind T, a loop setting and a completion
// callback.
#include <string>
#include <utility>

#include "tween/CTween.h"
#include "tween/ITween.h"
#include "tween/TargetType.h"

namespace Brisolen::Tween {

template <class T>
class CTweenBase : public ITween {
public:
    using ValueKind = T;

    // The tween's target is made from type on go; without a loop, LoopData(0).
    CTweenBase(std::string id, TargetType type, Platform::SceneObject* go)
        : CTweenBase(std::move(id), type, go, LoopData(0)) {}
    CTweenBase(std::string id, TargetType type, Platform::SceneObject* go, const LoopData& loop)
        : m_tween(type, go, std::move(id)), m_loop(loop) {}

    const std::string& TweenId() const override { return m_tween.Id; }
    bool IsPlaying() const override { return m_tween.IsPlaying(); }
    void Setup() override {}
    void Play() override {}
    void Stop() override { m_tween.Stop(); }
    void FastForward() override { m_tween.FastForward(); }
    bool LoopsForever() const override { return m_loop.m_loopCount < 0; }
    // The callback runs on every update that finds the tween finished, not only the first.
    bool UpdateTween(float dt) override {
        if (m_tween.UpdateTween(dt)) return true;
        if (m_callback) m_callback();
        return false;
    }

    CTweenBase& SetLoop(const LoopData& data) {
        m_loop = data;
        return *this;
    }
    CTweenBase& SetLoop(int count, Loop loop) { return SetLoop(LoopData(count, loop)); }
    CTweenBase& SetCompleteCallback(OnCompleteCallback callback) {
        m_callback = std::move(callback);
        return *this;
    }
    // Play, returning the tween itself.
    CTweenBase& Start() {
        Play();
        return *this;
    }

    CTween<T>& Tween() { return m_tween; }
    const CTween<T>& Tween() const { return m_tween; }

protected:
    CTween<T> m_tween;
    LoopData m_loop;
    OnCompleteCallback m_callback;
};

}  // namespace Brisolen::Tween
