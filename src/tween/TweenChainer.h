#pragma once
// A scene component that plays the tween components below it by itself: at start it
// registers every tween component of its object and all descendants (inactive ones included)
// and plays the ids of m_playOnAwake as one group; every frame it advances its chainer.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "tween/CTweenChainer.h"

namespace Brisolen::Tween {

class TweenChainer final : public Platform::Component {
    BRISOLEN_COMPONENT(TweenChainer)
public:
    TweenerType m_tweenerType = TweenerType::Simultaneous;
    std::vector<std::string> m_playOnAwake;  // tween ids played at start and on every Replay

    void VisitFields(Platform::FieldVisitor& v) override;
    void Start() override;
    void Update(float dt) override;
    bool WantsUpdate() const override { return true; }

    // Running groups jump to their end values and are dropped, then m_playOnAwake plays again.
    void Replay();
    void Play(const std::string& tweenId);
    void Stop();
    void FastForward();

    // None before Start.
    CTweenChainer* Tweener() const { return m_tweener.get(); }

private:
    std::unique_ptr<CTweenChainer> m_tweener;
};

}  // namespace Brisolen::Tween
