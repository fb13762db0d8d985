#pragma once
// A pulsing button that asks for a store page when tapped (through the parental gate). Needs
// something on its object that catches touches.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "tween/CTweenChainer.h"
#include "ui/CGestureHandler.h"

namespace Brisolen::Zarlo {

class UrlButton final : public Platform::Component {
    BRISOLEN_COMPONENT(UrlButton)
public:
    std::string LinkAndroid = "market://search?q=pub:Tanglepod";
    std::string LinkIOS = "itms-apps://apps.apple.com/developer/tanglepod";

    void Start() override;
    bool WantsUpdate() const override { return true; }
    void Update(float dt) override { m_tweener.Update(dt); }
    void VisitFields(Platform::FieldVisitor& v) override {
        v("LinkAndroid", LinkAndroid, "the store page opened on a tap, through the parental gate");
        v("LinkIOS", LinkIOS, "the store page for iOS builds (unused on this platform)");
    }

private:
    std::unique_ptr<UI::CGestureHandler> m_tapHandler;
    Tween::CTweenChainer m_tweener{Tween::TweenerType::Simultaneous};
};

}  // namespace Brisolen::Zarlo
