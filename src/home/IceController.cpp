/*
 * Builds a fixed set of falling pieces once, then moves them on each update while the snowfall is
 * on. InitComponent prepares the pieces and leaves the whole object hidden. A start or stop event,
 * or the saved record read in OnStartGame, goes through SetFalling, which changes visibility, the
 * update flag and the record together. The pieces draw from the controller's one random generator
 * through a pointer, so it has to be seeded before the first InitIce.
 */
#include "home/IceController.h"

#include <cmath>

#include "generic/MathExtensions.h"
#include "platform/DesignerError.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/objects/ZrlObject.h"
#include "zarlo/persistence/SaveKeys.h"

BRISOLEN_REGISTER_COMPONENT(Tanglepod::Nestwick::Ice)
BRISOLEN_REGISTER_COMPONENT(Tanglepod::Nestwick::IceController)

namespace Tanglepod::Nestwick {

namespace {
// Nearest whole number, halves to even, within a million canvas units either way (far off any
// screen; a limit of -1e9 set in a scene would overflow the conversion and its negation).
int RoundEven(float v) { return Platform::ClampToInt(std::nearbyint(v), -1'000'000, 1'000'000); }
}  // namespace

// Must run before Reset or UpdateIce, which use these pointers unchecked. The area's height is
// read only here, so a later change of its size does not alter the fall.
void Ice::InitIce(IceController* controller, Platform::ElementRect* area, float areaLimitX, float speed,
                  Brisolen::Random* rand) {
    m_controller = controller;
    m_area = area;
    m_elementRect = GetRect();
    m_areaLimitX = areaLimitX;
    m_speed = speed;
    m_rand = rand;
    m_outHightArea = area->RectSize().y * 0.5f;
    Reset();
}

void Ice::Reset() {
    const int l = RoundEven(m_areaLimitX);
    const int x = m_rand->Next(-l, l);
    // Next leaves out its upper bound: for an area 800 high, h is 400 and y starts from 400 to
    // 499, so the pieces do not enter in one row.
    const int h = RoundEven(m_outHightArea);
    const int y = m_rand->Next(h, h + 100);
    m_elementRect->SetAnchoredPosition({static_cast<float>(x), static_cast<float>(y)});
    m_moveX = static_cast<float>(m_rand->Next(1, 40));
    // The draw gives 1 or 2, so about half the resets turn the drift to negative x.
    if (m_rand->Next(1, 3) == 2) m_moveX = -m_moveX;
    m_elementRect->SetRotation({0.f, 0.f, static_cast<float>(m_rand->Next(0, 360))});
    const float s = static_cast<float>(m_rand->Next(50, 100)) / 100.f;
    m_elementRect->SetScale({s, s, 1.f});
}

void Ice::UpdateIce(float dt) {
    // The test comes before the move, so a piece that passes the lower edge is put back on the
    // next update and takes its first step in that same one.
    if (m_elementRect->AnchoredPosition().y <= -m_outHightArea) Reset();
    const Platform::Vector2 p = m_elementRect->AnchoredPosition();
    m_elementRect->SetAnchoredPosition({p.x + m_moveX * dt, p.y - m_speed * dt});
}

void IceController::InitComponent(Brisolen::Core::ISceneStarter* sceneStarter,
                                  Brisolen::Zarlo::IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    m_ice.clear();
    m_isAnimated = false;
    OwnerObject()->SetActive(false);
    m_rand = Brisolen::MathExtensions::GetRandom();
    if (m_total <= 0) return;
    if (!m_area || !m_template || m_sprites.empty()) {
        Platform::ReportDesignerError(*this,
                                      !m_area       ? "m_area"
                                      : !m_template ? "m_template"
                                                    : "m_sprites",
                                      "is not set", "the snowfall has no pieces");
        return;
    }
    m_areaLimitX = m_area->RectSize().x * 0.5f;
    m_outHightArea = m_area->RectSize().y * 0.5f;
    m_ice.reserve(static_cast<std::size_t>(m_total));
    for (int a = 0; a < m_total; ++a) {
        Platform::SceneObject* obj = m_template;
        if (a > 0) obj = Platform::World::Current()->Instantiate(*m_template, m_template->Parent(), false);
        Ice* ice = obj->GetComponent<Ice>();  // copies carry the template's
        if (!ice) ice = obj->AddComponent<Ice>();
        obj->SetName("ice" + std::to_string(a));
        obj->GetRect()->SetParent(GetRect(), false);
        if (auto* image = obj->GetComponent<Platform::Image>()) {
            image->catchesTouches = false;
            image->SetSprite(m_sprites[static_cast<std::size_t>(m_rand.Next(0, static_cast<int>(m_sprites.size())))]);
            image->SetNativeSize();
            if (m_nativeSizeRatio > 0.f) {
                Platform::ElementRect* r = obj->GetRect();
                // stretch is the part of the rect that Size leaves out. With a rect of 100, a size
                // of -20 and a ratio of 0.5, stretch is 120 and the new size is -70, which gives a
                // rect of 50.
                const Platform::Vector2 stretch = r->RectSize() - r->Size();
                r->SetSize(r->RectSize() * m_nativeSizeRatio - stretch);
            }
        }
        ice->InitIce(this, m_area, m_areaLimitX, static_cast<float>(m_rand.Next(m_speedMin, m_speedMax)), &m_rand);
        m_ice.push_back(ice);
    }
}

bool IceController::OnReceiveEvent(const Brisolen::Zarlo::BaseSenderEv& ev, Brisolen::Zarlo::EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    if (m_onStartEv.Matches(ev, scope, false)) {
        SetFalling(true);
        return true;
    }
    if (!m_onStopEv.Matches(ev, scope, false)) return false;
    SetFalling(false);
    return true;
}

void IceController::SetFalling(bool falling) {
    OwnerObject()->SetActive(falling);
    m_isAnimated = falling;
    // The component's id is part of the key, so snowfalls with different ids on one owner keep
    // separate records.
    Owner()->ObjectData().InsertPair(
        Brisolen::Zarlo::KVData(Brisolen::Zarlo::SaveKeys::IceFalling + ComponentId(), falling ? 1 : 0));
}

void IceController::OnStartGame() {
    int falling = 0;
    if (Owner()->ObjectData().TryGetInt(Brisolen::Zarlo::SaveKeys::IceFalling + ComponentId(), falling) && falling == 1)
        SetFalling(true);
}

void IceController::UpdateComponent(float dt) {
    // While stopped the pieces keep their places, so a new start goes on from there.
    if (!IsActive() || !m_isAnimated) return;
    for (Ice* ice : m_ice) ice->UpdateIce(dt);
}

}  // namespace Tanglepod::Nestwick
