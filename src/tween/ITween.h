#pragma once
// The contract between tweens and the chainers and owners that play and advance them.
#include <memory>
#include <string>

namespace Platform {
class SceneObject;
}

namespace Brisolen::Tween {

class ITween {
public:
    ITween() { ++s_alive; }
    ITween(const ITween& other) : m_life(other.m_life) { ++s_alive; }
    ITween& operator=(const ITween&) = default;
    virtual ~ITween() { --s_alive; }
    // Tweens in existence in the process (the diagnostics overlay); main thread only.
    static long long Alive() { return s_alive; }
    virtual const std::string& TweenId() const = 0;
    virtual bool IsPlaying() const = 0;
    // Prepares the tween (chainers call it each time they register it).
    virtual void Setup() = 0;
    // Starts over from the target's current values.
    virtual void Play() = 0;
    // Leaves the target where it is; no completion callback.
    virtual void Stop() = 0;
    // Writes the end values of the last step and stops; no completion callback.
    virtual void FastForward() = 0;
    // Advances by dt seconds; true while the tween plays.
    virtual bool UpdateTween(float dt) = 0;
    // True once the object it moves is gone: it must then be dropped, not played.
    virtual bool TargetGone() const { return false; }
    // True when it repeats until stopped (a negative loop count): it never ends by itself.
    virtual bool LoopsForever() const { return false; }
    // The scene object whose element it changes, where a scene component names one (none for
    // tweens made in code).
    virtual const Platform::SceneObject* MovedObject() const { return nullptr; }

    // Expires when this tween is destroyed: holders of plain pointers (chainers, groups) check
    // it before each use.
    std::weak_ptr<void> Life() const { return m_life; }

private:
    std::shared_ptr<void> m_life = std::make_shared<char>();
    static inline long long s_alive = 0;
};

}  // namespace Brisolen::Tween
