/*
 * Sets up a tap handler and a looping scale tween at Start; the tween then advances through the
 * component's Update.
 */
#include "monetization/UrlButton.h"

#include "monetization/ParentalGate.h"
#include "scene/ComponentRegistry.h"
#include "tween/CTweenScale.h"

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::UrlButton)

namespace Brisolen::Zarlo {

void UrlButton::Start() {
    m_tapHandler = std::make_unique<UI::CGestureHandler>(Owner());
    m_tapHandler->SetTappable();
    // LinkAndroid is read at the moment of the tap, so a value changed after Start is the one
    // opened.
    m_tapHandler->OnTapListeners.Add([this](Platform::Vector2) { Monetization::ParentalGate::OpenLink(LinkAndroid); });
    Tween::ScaleData pulse({1.1f, 1.1f}, 1.f, Tween::Easing::OutQuad, 0.f);
    m_tweener.Make<Tween::CTweenScale>("", Tween::TargetType::ElementRect, Owner(),
                                       std::vector<Tween::ScaleData>{pulse}, Tween::LoopData(-1, Tween::Loop::Yoyo));
    m_tweener.PlayExistingAll();
}

}  // namespace Brisolen::Zarlo
