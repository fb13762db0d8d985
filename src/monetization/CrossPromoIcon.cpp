/*
 * Opens an icon's link when it is clicked and makes banner icons shake at random intervals. Awake
 * connects the click, InitCrossPromoIcon prepares the icon for its view, and SetSpriteAndUrl later
 * supplies picture and link. The shaking is a loop: StartDelayAnimation arms a timer, UpdateIcon
 * plays a shake when it ends, and the end of the shake arms the next timer.
 */
#include "monetization/CrossPromoIcon.h"

#include "generic/MathExtensions.h"
#include "generic/PointerTriggerExt.h"
#include "monetization/ICrossPromoView.h"
#include "monetization/ParentalGate.h"
#include "platform/Graphic.h"
#include "platform/PointerEvents.h"
#include "scene/ComponentRegistry.h"

BRISOLEN_REGISTER_COMPONENT(CrossPromo::BannerIcon)
BRISOLEN_REGISTER_COMPONENT(CrossPromo::PopupIcon)

namespace CrossPromo {

void CrossPromoIcon::Awake() {
    auto* trigger = Owner()->GetComponent<Platform::PointerEventTrigger>();
    if (!trigger) trigger = Owner()->AddComponent<Platform::PointerEventTrigger>();
    Brisolen::PointerTriggerExt::AddPointerTriggerListener(
        trigger, Platform::PointerEventType::PointerClick, [this](const Platform::PointerEventData&) { OnPress(); },
        this);
}

void CrossPromoIcon::InitCrossPromoIcon(ICrossPromoView* controller, float scaleSize, bool) {
    m_controller = controller;
    // Until SetSpriteAndUrl gives a link, a press opens nothing, though the view is still told of
    // it.
    m_url.clear();
    m_scaleSize = scaleSize;
    Owner()->GetRect()->SetScale({scaleSize, scaleSize, 1.f});
}

void CrossPromoIcon::OnPress() {
    if (!m_url.empty()) Brisolen::Monetization::ParentalGate::OpenLink(m_url);
    if (m_controller) m_controller->OnIconPress();
}

void CrossPromoIcon::SetSpriteAndUrl(Platform::Sprite* sprite, const std::string& url) {
    if (m_image) m_image->SetSprite(sprite);
    m_url = url;
}

float CrossPromoIcon::GetWidth() const { return Owner()->GetRect()->RectSize().x; }
float CrossPromoIcon::GetHeight() const { return Owner()->GetRect()->RectSize().y; }

void BannerIcon::InitCrossPromoIcon(ICrossPromoView* controller, float scaleSize, bool hideAdText) {
    CrossPromoIcon::InitCrossPromoIcon(controller, scaleSize, hideAdText);
    m_moveTween.emplace();
    if (m_placeHolder) m_moveTween->Add(m_placeHolder->Owner(), true);
    m_rand.emplace(Brisolen::MathExtensions::GetRandom());
    if (hideAdText && m_adText) {
        if (m_adText->ChildCount() > 0)
            if (auto* label = m_adText->Child(0)->GetComponent<Platform::Text>()) label->SetText("New!");
        m_adText->GetRect()->SetSize({35.f, 20.f});
    }
}

void BannerIcon::StartDelayAnimation() {
    // One wait at a time, and none before InitCrossPromoIcon has made the random source.
    if (m_timer || !m_rand) return;
    // The upper bound is excluded: whole seconds from 1 to 6.
    m_timer.emplace(static_cast<float>(m_rand->Next(1, 7)));
}

void BannerIcon::UpdateIcon(float dt) {
    if (m_moveTween) m_moveTween->Update(dt);
    // Past this line m_rand and m_moveTween are both set, since a timer is armed only after
    // InitCrossPromoIcon, which makes the two together.
    if (!m_timer || m_timer->UpdateTimer(dt)) return;
    m_timer.reset();
    const char* shake = m_rand->Next(0, 2) == 0 ? "tw_shake1" : "tw_shake2";
    m_moveTween->PlayExistingTween(shake, [this] {
        // A hidden banner breaks the loop here; its next ShowNow starts it again.
        if (m_controller && m_controller->IsVisible()) StartDelayAnimation();
    });
}

float BannerIcon::GetX() const { return Owner()->GetRect()->AnchoredPosition().x; }
float BannerIcon::GetY() const { return Owner()->GetRect()->AnchoredPosition().y; }
void BannerIcon::SetPosition(Platform::Vector2 pos) { Owner()->GetRect()->SetAnchoredPosition(pos); }

}  // namespace CrossPromo
