#pragma once
// An app icon of the cross promotion: an image and the link it asks for when tapped (through
// the parental gate). BannerIcon wiggles now and then ("tw_shake1" or "tw_shake2" on its
// placeholder, 1 to 6 s apart) while the banner shows; PopupIcon is the popup's one icon.
#include <optional>
#include <string>

#include "generic/Random.h"
#include "generic/Timer.h"
#include "platform/Component.h"
#include "tween/CTweenChainer.h"

namespace CrossPromo {

class ICrossPromoView;

class CrossPromoIcon : public Platform::Component {
public:
    Platform::Image* m_image = nullptr;
    Platform::ElementRect* m_placeHolder = nullptr;

    virtual void InitCrossPromoIcon(ICrossPromoView* controller, float scaleSize, bool hideAdText);
    // The icon's button: asks for the link, then tells the view.
    virtual void OnPress();
    void SetSpriteAndUrl(Platform::Sprite* sprite, const std::string& url);
    void Show() { Owner()->SetActive(true); }
    void Hide() { Owner()->SetActive(false); }
    float GetWidth() const;
    float GetHeight() const;
    float GetScaledWidth() const { return GetWidth() * m_scaleSize; }
    float GetScaledHeight() const { return GetHeight() * m_scaleSize; }
    const std::string& Url() const { return m_url; }

    void Awake() override;
    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_image", m_image, "the image that shows the app's icon");
        v("m_placeHolder", m_placeHolder, "the icon's inner body, which wiggles (tw_shake1, tw_shake2)");
    }

protected:
    ICrossPromoView* m_controller = nullptr;
    float m_scaleSize = 1.f;
    std::string m_url;
};

class BannerIcon final : public CrossPromoIcon {
    BRISOLEN_COMPONENT(BannerIcon)
public:
    Platform::SceneObject* m_adText = nullptr;

    void InitCrossPromoIcon(ICrossPromoView* controller, float scaleSize, bool hideAdText) override;
    void UpdateIcon(float dt);
    void StartDelayAnimation();
    float GetX() const;
    float GetY() const;
    void SetPosition(Platform::Vector2 pos);

    void VisitFields(Platform::FieldVisitor& v) override {
        CrossPromoIcon::VisitFields(v);
        v("m_adText", m_adText, "the small label on the icon; it reads \"New!\" on Amazon builds");
    }

private:
    std::optional<Brisolen::Chrono::Timer> m_timer;
    std::optional<Brisolen::Tween::CTweenChainer> m_moveTween;
    std::optional<Brisolen::Random> m_rand;
};

class PopupIcon final : public CrossPromoIcon {
    BRISOLEN_COMPONENT(PopupIcon)
};

}  // namespace CrossPromo
