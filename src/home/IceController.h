#pragma once
// A snowfall: ice pieces, made once at room start from a template, drift down an area while
// switched on by an event. A piece that reaches the lower edge starts again above the area at a
// new random place, drift, rotation and size. The pieces sit under the controller's own object,
// which is assumed to share its centre with the area.
#include <vector>

#include "generic/Random.h"
#include "platform/Sprite.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Tanglepod::Nestwick {

class IceController;

// One falling piece; driven by its controller.
class Ice final : public Platform::Component {
    BRISOLEN_COMPONENT(Ice)
public:
    void InitIce(IceController* controller, Platform::ElementRect* area, float areaLimitX, float speed,
                 Brisolen::Random* rand);
    // New place above the area, drift, rotation and size (draws in that order).
    void Reset();
    void UpdateIce(float dt);
    float Speed() const { return m_speed; }
    float MoveX() const { return m_moveX; }

private:
    IceController* m_controller = nullptr;
    Platform::ElementRect* m_area = nullptr;
    Platform::ElementRect* m_elementRect = nullptr;
    Brisolen::Random* m_rand = nullptr;  // the controller's
    float m_areaLimitX = 0.f;
    float m_outHightArea = 0.f;
    float m_speed = 0.f;  // units a second, downwards
    float m_moveX = 0.f;  // units a second, sideways
};

class IceController final : public Brisolen::Zarlo::ZrlComponentActive, public Brisolen::Zarlo::IUpdateableComponent {
    BRISOLEN_COMPONENT(IceController)
public:
    Brisolen::Zarlo::BaseReceiverEv m_onStartEv;
    Brisolen::Zarlo::BaseReceiverEv m_onStopEv;
    Platform::ElementRect* m_area = nullptr;
    Platform::SceneObject* m_template = nullptr;
    std::vector<Platform::Sprite*> m_sprites;
    float m_nativeSizeRatio = 0.f;
    int m_total = 0;
    int m_speedMin = 0;
    int m_speedMax = 0;

    void InitComponent(Brisolen::Core::ISceneStarter* sceneStarter,
                       Brisolen::Zarlo::IGameController* gameController) override;
    bool OnReceiveEvent(const Brisolen::Zarlo::BaseSenderEv& ev, Brisolen::Zarlo::EventScope scope) override;
    // A snowfall that was running when the room was saved runs again.
    void OnStartGame() override;
    void UpdateComponent(float dt) override;
    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_onStartEv", m_onStartEv, "shows the snowfall and starts it");
        v("m_onStopEv", m_onStopEv, "hides the snowfall and stops it");
        v("m_area", m_area, "half its width and height bound the fall; it should share its centre with this object");
        v("m_template", m_template, "the ice piece image; it becomes the first piece, the others are copies");
        v("m_sprites", m_sprites, "looks of the pieces, one picked at random for each");
        v("m_nativeSizeRatio", m_nativeSizeRatio, "above 0: a piece is its sprite's natural size times this");
        v("m_total", m_total, "number of pieces, made once at room start");
        v("m_speedMin", m_speedMin, "slowest falling speed, units a second");
        v("m_speedMax", m_speedMax, "falling speeds stay below this, units a second");
    }
    const std::vector<Ice*>& Pieces() const { return m_ice; }
    bool IsAnimated() const { return m_isAnimated; }

private:
    // Shows or hides the snowfall and keeps the choice in the owner's record.
    void SetFalling(bool falling);

    Brisolen::Random m_rand{0};
    float m_areaLimitX = 0.f;
    float m_outHightArea = 0.f;
    bool m_isAnimated = false;
    std::vector<Ice*> m_ice;
};

}  // namespace Tanglepod::Nestwick
