/*
 * Shows the stored promotion entries one at a time in rotation, passing over those whose image
 * cannot be loaded. InitView has to run first: it takes the persister, places the close button and
 * builds the fade. Show then opens the popup at once or starts a timer that UpdateView counts
 * down; both ways end in ShowNow. OnClose hides the popup and prepares the next entry.
 */
#include "monetization/CrossPromoPopup.h"

#include "monetization/CrossPromoPersister.h"
#include "monetization/CrossPromoUtils.h"
#include "platform/DesignerError.h"
#include "platform/Graphic.h"
#include "scene/ComponentRegistry.h"
#include "tween/CTweenFade.h"

BRISOLEN_REGISTER_COMPONENT(CrossPromo::CrossPromoPopup)

namespace CrossPromo {

void CrossPromoPopup::InitView(CrossPromoPersister* persister, bool hideAdText) {
    m_persister = persister;
    m_opacityGroup = Owner()->GetComponent<Platform::OpacityGroup>();
    if (!m_opacityGroup) m_opacityGroup = Owner()->AddComponent<Platform::OpacityGroup>();
    if (m_scaleSize == 0.f) m_scaleSize = 1.f;
    if (m_icon) m_icon->InitCrossPromoIcon(this, m_scaleSize, hideAdText);
    if (m_closeButton && m_icon) {
        // At the icon's top left corner, beside the icon rather than inside it, so that it
        // shows whenever the popup does.
        const Platform::Vector2 at = m_icon->Owner()->GetRect()->AnchoredPosition();
        // The corner is moved inwards by 5 units times the scale: for an icon at (0, 0) with a
        // scaled size of 200 by 200 and scale 1, the button goes to (-95, 95).
        m_closeButton->SetScale({m_scaleSize, m_scaleSize, 1.f});
        m_closeButton->SetAnchoredPosition({at.x + 5.f * m_scaleSize - m_icon->GetScaledWidth() / 2.f,
                                            at.y + m_icon->GetScaledHeight() / 2.f - 5.f * m_scaleSize});
        bool inIcon = false;
        for (const Platform::SceneObject* o = m_closeButton->Owner(); o && !inIcon; o = o->Parent())
            inIcon = o == m_icon->Owner();
        if (inIcon)
            Platform::ReportDesignerError(*this, "m_closeButton",
                                          "lies inside the icon, which hides when its image is missing",
                                          "make the close button a sibling of the icon");
    }
    Hide();
    auto fadeIn = std::make_unique<Brisolen::Tween::CTweenFade>(
        Owner(), 1.f, 0.2f, 0.f, Brisolen::Tween::Easing::Linear, Brisolen::Tween::TargetType::OpacityGroup);
    // The raw pointer is taken before the move, which leaves fadeIn empty; from then on m_tweens
    // owns the tween.
    m_tweenShow = fadeIn.get();
    m_tweens.Add(std::move(fadeIn));
    m_indexPopup = 0;
    RefreshIcon();
}

void CrossPromoPopup::Show(int delay) {
    // A show already waiting wins over a later call, so even Show(0) does not shorten the wait.
    if (m_timer || IsVisible()) return;
    if (delay <= 0) ShowNow();
    else m_timer.emplace(static_cast<float>(delay));
}

void CrossPromoPopup::ShowNow() {
    // An icon gone since the popup was set (its file removed, or never kept) leaves nothing to show.
    RefreshIcon();
    if (!m_hasIcon) return;
    Owner()->SetActive(true);
    if (m_tweenShow) m_tweens.PlayOnly({m_tweenShow});
}

void CrossPromoPopup::Hide() {
    // Dropping the timer also cancels a show that is still waiting, not only one on screen.
    m_timer.reset();
    Owner()->SetActive(false);
    if (m_opacityGroup) m_opacityGroup->SetAlpha(0.f);
}

void CrossPromoPopup::UpdateView(float dt) {
    if (m_timer && !m_timer->UpdateTimer(dt)) {
        m_timer.reset();
        ShowNow();
    }
    m_tweens.Update(dt);
}

void CrossPromoPopup::OnClose() {
    Hide();
    const std::size_t count = m_persister ? m_persister->StoredData().popups.size() : 0;
    // With three entries, index 2 goes on to (2 + 1) % 3 = 0. The empty list is handled apart
    // because a remainder by zero is undefined.
    m_indexPopup = count == 0 ? 0 : (m_indexPopup + 1) % static_cast<int>(count);
    RefreshIcon();
}

void CrossPromoPopup::RefreshIcon() {
    m_hasIcon = false;
    if (!m_persister || !m_icon) return;
    m_icon->Hide();
    const auto& popups = m_persister->StoredData().popups;
    const int count = static_cast<int>(popups.size());
    if (m_indexPopup >= count) m_indexPopup = 0;
    // From the entry due, the first whose image is kept: an entry without one is passed over.
    for (int k = 0; k < count; ++k) {
        const int i = (m_indexPopup + k) % count;
        const IconData& entry = popups[static_cast<std::size_t>(i)];
        if (Platform::Sprite* sprite = CrossPromoUtils::LoadTexture(CrossPromoUtils::GetFileName(entry.img))) {
            // OnClose counts on from the entry found, not the one that was due: of three entries
            // with 1 due and only 0 kept, the tries are 1, 2, 0, and the next due is 1.
            m_indexPopup = i;
            m_icon->SetSpriteAndUrl(sprite, entry.url);
            m_icon->Show();
            m_hasIcon = true;
            return;
        }
    }
}

}  // namespace CrossPromo
