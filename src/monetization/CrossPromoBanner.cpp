/*
 * Places a strip of app icons along one screen edge and moves it in and out of view. InitView has
 * to run first, because it works out the shown and hidden places that the other methods use. Show
 * starts the slide at once or arms a timer, which UpdateView runs down frame by frame; Hide
 * cancels both the wait and the view. RefreshIcons fills the slots from the persister's stored
 * list and can be repeated whenever that list changes.
 */
#include "monetization/CrossPromoBanner.h"

#include <algorithm>

#include "monetization/CrossPromoPersister.h"
#include "monetization/CrossPromoUtils.h"
#include "scene/ComponentRegistry.h"
#include "tween/CTweenMove.h"

BRISOLEN_REGISTER_COMPONENT(CrossPromo::CrossPromoBanner)

namespace CrossPromo {

const Platform::EnumInfo& EnumInfoOf(Position) {
    static const Platform::EnumInfo info{"Position", {{"top", 0}, {"bottom", 1}, {"left", 2}, {"right", 3}}};
    return info;
}

void CrossPromoBanner::InitView(CrossPromoPersister* persister, bool hideAdText) {
    m_persister = persister;
    if (m_scaleSize == 0.f) m_scaleSize = 1.f;
    // Has to come before Hide, which moves the strip to the m_hidePos worked out here.
    InitPosition();
    for (BannerIcon* icon : m_icons)
        if (icon) icon->InitCrossPromoIcon(this, m_scaleSize, hideAdText);
    Hide();
    m_tweens.Stop();
    auto slideIn = std::make_unique<Brisolen::Tween::CTweenMove>(
        Owner(), m_showPos, 0.3f, Brisolen::Tween::Easing::OutQuad, Brisolen::Tween::TargetType::ElementRect);
    // m_tweens owns the tween; this plain pointer only picks it out for PlayOnly, so it is taken
    // before the move.
    m_tweenShow = slideIn.get();
    m_tweens.Add(std::move(slideIn));
    RefreshIcons();
}

// Takes the place set in the scene as the shown one, then leaves the strip one thickness beyond
// its edge: a bottom strip shown at (0, 0) hides at (0, -100). A second run would read the hidden
// place as the shown one. The anchors stretch along the edge, so a size of 0 on that axis means
// the parent's full length.
void CrossPromoBanner::InitPosition() {
    Platform::ElementRect* r = Owner()->GetRect();
    m_showPos = r->AnchoredPosition();
    switch (m_position) {
        case Position::top:
            r->SetAnchors({0.f, 1.f}, {1.f, 1.f});
            r->SetPivot({0.5f, 1.f});
            r->SetSize({0.f, m_viewThick});
            m_hidePos = m_showPos + Platform::Vector2{0.f, m_viewThick};
            break;
        case Position::bottom:
            r->SetAnchors({0.f, 0.f}, {1.f, 0.f});
            r->SetPivot({0.5f, 0.f});
            r->SetSize({0.f, m_viewThick});
            m_hidePos = m_showPos + Platform::Vector2{0.f, -m_viewThick};
            break;
        case Position::left:
            r->SetAnchors({0.f, 0.f}, {0.f, 1.f});
            r->SetPivot({0.f, 0.5f});
            r->SetSize({m_viewThick, 0.f});
            m_hidePos = m_showPos + Platform::Vector2{-m_viewThick, 0.f};
            break;
        case Position::right:
            r->SetAnchors({1.f, 0.f}, {1.f, 1.f});
            r->SetPivot({1.f, 0.5f});
            r->SetSize({m_viewThick, 0.f});
            m_hidePos = m_showPos + Platform::Vector2{m_viewThick, 0.f};
            break;
    }
    r->SetAnchoredPosition(m_hidePos);
}

void CrossPromoBanner::Show(int delay) {
    // A pending wait is not restarted or shortened: Show(0) during a two-second wait changes
    // nothing.
    if (m_timer) return;
    if (delay <= 0) ShowNow();
    else m_timer.emplace(static_cast<float>(delay));
}

void CrossPromoBanner::ShowNow() {
    Owner()->SetActive(true);
    if (m_tweenShow) m_tweens.PlayOnly({m_tweenShow});
    for (BannerIcon* icon : m_icons)
        if (icon) icon->StartDelayAnimation();
}

void CrossPromoBanner::Hide() {
    m_timer.reset();
    Owner()->SetActive(false);
    Owner()->GetRect()->SetAnchoredPosition(m_hidePos);
}

void CrossPromoBanner::UpdateView(float dt) {
    // UpdateTimer turns false when the time is up. The timer is cleared before showing, so that
    // later Show calls are accepted again.
    if (m_timer && !m_timer->UpdateTimer(dt)) {
        m_timer.reset();
        ShowNow();
    }
    m_tweens.Update(dt);
    for (BannerIcon* icon : m_icons)
        if (icon) icon->UpdateIcon(dt);
}

void CrossPromoBanner::RefreshIcons() {
    for (BannerIcon* icon : m_icons)
        if (icon) icon->Hide();
    if (!m_persister) return;
    const auto& banners = m_persister->StoredData().banners;
    for (std::size_t i = 0; i < banners.size() && i < m_icons.size(); ++i) {
        if (!m_icons[i]) continue;
        Platform::Sprite* sprite = CrossPromoUtils::LoadTexture(CrossPromoUtils::GetFileName(banners[i].img));
        if (!sprite) continue;  // no image (yet): the slot stays hidden
        m_icons[i]->SetSpriteAndUrl(sprite, banners[i].url);
        m_icons[i]->Show();
    }
    // Slots skipped for want of an image still count, so they leave a hole instead of shifting
    // their neighbours.
    RepositionIcons(std::min(m_icons.size(), banners.size()));
}

void CrossPromoBanner::RepositionIcons(std::size_t count) {
    if (count == 0 || m_icons.empty() || !m_icons.front()) return;
    const bool alongX = m_position == Position::top || m_position == Position::bottom;
    BannerIcon* first = m_icons.front();
    const float s = alongX ? first->GetScaledWidth() : first->GetScaledHeight();
    const Platform::Vector2 size = Owner()->GetRect()->RectSize();
    const float length = alongX ? size.x : size.y;
    const float n = static_cast<float>(count);
    // Equal gaps before, between and after the icons: length 1000 with three icons of 100 gives
    // 700 / 4 = 175, and centres at -275, 0 and 275 from the strip's middle. Icons too long for
    // the strip give a negative gap and overlap evenly.
    const float gap = (length - n * s) / (n + 1.f);
    const float o = m_offset * m_scaleSize;
    const float h = (alongX ? first->GetScaledHeight() : first->GetScaledWidth()) / 2.f;
    const float half = m_viewThick / 2.f;
    float across = 0.f;
    // Puts the icon's outer side o units inside the screen edge. With a height of 80 and o = 5,
    // top gives 50 - 40 - 5 = 5 and bottom gives -5.
    switch (m_position) {
        case Position::top: across = half - h - o; break;
        case Position::bottom: across = o + h - half; break;
        case Position::right: across = half - h - o; break;
        case Position::left: across = o + h - half; break;
    }
    for (std::size_t k = 0; k < count; ++k) {
        if (!m_icons[k]) continue;
        const float along = gap + s / 2.f + static_cast<float>(k) * (s + gap) - length / 2.f;
        m_icons[k]->SetPosition(alongX ? Platform::Vector2{along, across} : Platform::Vector2{across, along});
    }
}

}  // namespace CrossPromo
