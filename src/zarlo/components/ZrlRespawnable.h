#pragma once
// Brings a swallowed object back: after m_respawnTime seconds it reappears where it started
// (or at m_respawnPos) and grows to full size, with a bouncing end, over a third of that time.
// The destruction controller drives it.
#include <memory>
#include <string>

#include "zarlo/components/OriginState.h"
#include "zarlo/controllers/IRespawnable.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Tween {
class ITween;
}

namespace Brisolen::Zarlo {

class ZrlRespawnable final : public ZrlComponentBase, public IRespawnable {
    BRISOLEN_COMPONENT(ZrlRespawnable)
public:
    ZrlRespawnable();
    ~ZrlRespawnable() override;

    float m_respawnTime = 0.f;
    bool m_hasRespawnPos = false;
    Platform::Vector2 m_respawnPos{0.f, 0.f};
    bool m_hasRespawnTween = false;
    std::string m_respawnTweenId;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    // Puts the object back at its start, shrunk to nothing, and starts the comeback.
    void Reinit() override;
    bool HasRespawned() const override { return m_hasRespawned; }
    void SetHasRespawned(bool respawned) override { m_hasRespawned = respawned; }
    bool Respawn(float dt) override;

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_respawnTime", m_respawnTime, "seconds before the object comes back; it then grows for a third of this");
        v("m_hasRespawnPos", m_hasRespawnPos, "come back at m_respawnPos instead of the starting place");
        v("m_respawnPos", m_respawnPos, "anchored position to come back at");
        v("m_hasRespawnTween", m_hasRespawnTween,
          "also play the object's own tweens of m_respawnTweenId when it comes back");
        v("m_respawnTweenId", m_respawnTweenId, "id of the tweens played when the object comes back");
    }

private:
    void CacheInitialState() { m_origin.Capture(*Owner()); }

    std::unique_ptr<Tween::ITween> m_tween;  // the running growth
    OriginState m_origin;
    bool m_hasRespawned = false;
};

}  // namespace Brisolen::Zarlo
