#pragma once
// An element that follows the finger freely, without limits. It stays put within the gesture
// handler's swipe threshold, then catches up with the finger and stays under it.
#include <memory>

#include "platform/Component.h"
#include "ui/CGestureHandler.h"

namespace Brisolen::UI {

class UIDraggable final : public Platform::Component {
    BRISOLEN_COMPONENT(UIDraggable)
public:
    void Start() override;
    void Update(float dt) override;
    bool WantsUpdate() const override { return true; }

private:
    std::unique_ptr<CGestureHandler> m_gestureHandler;
};

}  // namespace Brisolen::UI
