#pragma once
// The cross-promotion popup: one larger app icon at a time with a close button, faded in
// (0.2 s). Closing it, or tapping its icon, moves on to the next app for the next time. Only an
// app whose icon image is kept is shown; with none, the popup stays away.
#include <optional>

#include "generic/Timer.h"
#include "monetization/CrossPromoIcon.h"
#include "monetization/ICrossPromoView.h"
#include "monetization/PromptButton.h"
#include "platform/Component.h"
#include "tween/CTweenChainer.h"

namespace CrossPromo {

class CrossPromoPopup final : public Platform::Component,
                              public ICrossPromoView,
                              public Brisolen::Monetization::IPromptButtonHandler {
    BRISOLEN_COMPONENT(CrossPromoPopup)
public:
    PopupIcon* m_icon = nullptr;
    Platform::ElementRect* m_closeButton = nullptr;
    float m_scaleSize = 1.f;

    bool IsVisible() const override { return Owner()->Active(); }
    void InitView(CrossPromoPersister* persister, bool hideAdText) override;
    void Show(int delay) override;
    void Hide() override;
    void UpdateView(float dt) override;
    void OnIconPress() override { OnClose(); }
    void OnClose();
    void RefreshIcon();
    int IndexPopup() const { return m_indexPopup; }
    // Whether an app with a kept icon is ready to show.
    bool HasIcon() const { return m_hasIcon; }

    void OnPromptButton(const std::string& action, Platform::ElementRect*) override {
        if (action == "close") OnClose();
    }
    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_icon", m_icon, "the popup's one icon, showing one stored app at a time");
        v("m_closeButton", m_closeButton,
          "the close button (a PromptButton \"close\"), a sibling of the icon, placed at its top left corner");
        v("m_scaleSize", m_scaleSize, "scale of the icon and of the close button (0 counts as 1)");
    }

private:
    void ShowNow();

    CrossPromoPersister* m_persister = nullptr;
    std::optional<Brisolen::Chrono::Timer> m_timer;
    Platform::OpacityGroup* m_opacityGroup = nullptr;
    Brisolen::Tween::CTweenChainer m_tweens;
    Brisolen::Tween::ITween* m_tweenShow = nullptr;
    int m_indexPopup = 0;
    bool m_hasIcon = false;
};

}  // namespace CrossPromo
