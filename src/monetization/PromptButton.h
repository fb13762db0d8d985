#pragma once
// A button of a prompt: pressing, releasing and tapping it are passed, with the button's action
// name and element rect, to the nearest handler above it (the prompt's manager). The element
// needs something that catches touches (an Image or Text).
#include <string>

#include "platform/Component.h"

namespace Platform {
class ElementRect;
}

namespace Brisolen::Monetization {

class IPromptButtonHandler {
public:
    virtual ~IPromptButtonHandler() = default;
    virtual void OnPromptButtonDown(Platform::ElementRect*) {}
    virtual void OnPromptButtonUp(Platform::ElementRect*) {}
    // A tap (press and release on the button).
    virtual void OnPromptButton(const std::string& action, Platform::ElementRect* button) = 0;
};

class PromptButton final : public Platform::Component {
    BRISOLEN_COMPONENT(PromptButton)
public:
    std::string m_action;

    void Awake() override;
    void VisitFields(Platform::FieldVisitor& v) override {
        v("m_action", m_action,
          "the name the prompt is told on a tap (\"ok\", \"no\", \"close\", \"accept\", a digit, ...)");
    }

private:
    IPromptButtonHandler* Handler() const;
};

}  // namespace Brisolen::Monetization
