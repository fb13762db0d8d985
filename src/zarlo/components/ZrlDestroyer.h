#pragma once
// Swallows what is dropped into it (a bin, a mouth): on a matching collision event it pulls
// the dropped object under itself and shrinks it away (or plays the object's own tweens of the
// rule's id), then marks it destroyed and raises the rule's event. A respawnable or a pool
// brings the object back.
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "tween/CTweenChainer.h"
#include "tween/Easing.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/IComponent.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Zarlo {

// A swallow rule.
struct DestroyerEv : BaseReceiverEv {
    Platform::Vector2 m_anchorFromCenter{0.f, 0.f};
    std::string m_destroyTweenId;
    BaseSenderEv m_onDestroyedEv;

    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_anchorFromCenter", m_anchorFromCenter,
          "where the swallowed object goes, as fractions of the destroyer's width and height from its centre");
        v("m_destroyTweenId", m_destroyTweenId,
          "the swallowed object's own tweens to play instead of the built-in shrink; empty: shrink in 0.3 s");
        v("m_onDestroyedEv", m_onDestroyedEv, "raised once the object is gone");
    }
};

class ZrlDestroyer final : public ZrlComponentActive, public IUpdateableComponent, public ISettlingComponent {
    BRISOLEN_COMPONENT(ZrlDestroyer)
public:
    static constexpr float m_destroyTime = 0.3f;  // seconds of the built-in shrink
    static constexpr Tween::Easing m_destroyEase = Tween::Easing::InOutQuad;

    ZrlDestroyer();
    ~ZrlDestroyer() override;

    std::vector<DestroyerEv> m_destroyEvs;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    // True when a rule swallowed the colliding object.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Advances the swallowing animations.
    void UpdateComponent(float dt) override;
    // Every swallow under way ends at once: the objects are gone and the rules' events raised.
    bool Settle() override;

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_destroyEvs", m_destroyEvs, "swallow rules in priority order; only collision events count");
    }

private:
    void Destruct(ZrlObject* target, const DestroyerEv& destroyerEv);
    void OnTargetDestroyed(ZrlObject* target, const DestroyerEv& destroyerEv);

    // A swallow under way, ended by its tweens or by Settle, whichever comes first.
    struct Swallow {
        ZrlObject* target;
        DestroyerEv rule;
    };
    std::vector<Swallow> m_swallows;

    std::unique_ptr<Tween::CTweenChainer> m_tweener;
    std::vector<std::unique_ptr<Tween::ITween>> m_ownTweens;  // built-in shrinks still running
};

}  // namespace Brisolen::Zarlo
