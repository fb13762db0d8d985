#pragma once
// The cross-promotion banner: a strip 100 units thick along one edge of the screen that slides
// in (0.3 s, OutQuad) with the stored banners' icons spread evenly along it.
#include <memory>
#include <optional>
#include <vector>

#include "generic/Timer.h"
#include "monetization/CrossPromoIcon.h"
#include "monetization/ICrossPromoView.h"
#include "platform/Component.h"
#include "tween/CTweenChainer.h"

namespace CrossPromo {

enum class Position { top = 0, bottom = 1, left = 2, right = 3 };
const Platform::EnumInfo& EnumInfoOf(Position);

class CrossPromoBanner final : public Platform::Component, public ICrossPromoView {
    BRISOLEN_COMPONENT(CrossPromoBanner)
public:
    static constexpr float m_viewThick = 100.f;

    Position m_position = Position::bottom;
    std::vector<BannerIcon*> m_icons;
    float m_scaleSize = 1.f;
    float m_offset = 0.f;

    bool IsVisible() const override { return Owner()->Active(); }
    void InitView(CrossPromoPersister* persister, bool hideAdText) override;
    void Show(int delay) override;
    void Hide() override;
    void UpdateView(float dt) override;
    void OnIconPress() override {}
    // Shows the stored banners' icons in the slots, laid out evenly.
    void RefreshIcons();

    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_position", m_position, "the screen edge the strip slides in along: top, bottom, left or right");
        v("m_icons", m_icons, "the icon slots, filled in order with the stored apps; slots beyond them stay hidden");
        v("m_scaleSize", m_scaleSize, "scale of the icons and of m_offset (0 counts as 1)");
        v("m_offset", m_offset, "icons' distance from the screen edge, in units before m_scaleSize");
    }

private:
    void InitPosition();
    void ShowNow();
    void RepositionIcons(std::size_t count);

    CrossPromoPersister* m_persister = nullptr;
    std::optional<Brisolen::Chrono::Timer> m_timer;
    Platform::Vector2 m_showPos, m_hidePos;
    Brisolen::Tween::CTweenChainer m_tweens;
    Brisolen::Tween::ITween* m_tweenShow = nullptr;
};

}  // namespace CrossPromo
