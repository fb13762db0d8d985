#pragma once
// A horizontal strip the child drags sideways, within limits set by how much wider the
// reference content is than the canvas. Whenever the canvas width changes (also on the first
// frame) the limits are computed again and the strip jumps to show the left end of the content.
// A drag ends where the finger leaves it: there is no glide after release.
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"
#include "ui/CGestureHandler.h"

namespace Platform {
class ElementRect;
}

namespace Brisolen::UI {

class UIScrollable final : public Platform::Component {
    BRISOLEN_COMPONENT(UIScrollable)
public:
    // The wide content whose width defines how far the strip can move.
    Platform::ElementRect* m_reference = nullptr;

    void VisitFields(Platform::FieldVisitor& v) override;
    void Start() override;
    void Update(float dt) override;
    bool WantsUpdate() const override { return true; }

    // The strip's anchored x ranges over [-Right(), Left()] (canvas units).
    float Left() const { return m_left; }
    float Right() const { return m_right; }

private:
    void UpdateLimits();
    void OnSwiping(const SwipeEventData& ev);

    Platform::ElementRect* m_rect = nullptr;        // the strip (this object's element)
    const Platform::ElementRect* m_root = nullptr;  // the canvas
    std::unique_ptr<CGestureHandler> m_swipeHandler;
    float m_rootWidth = 0.f;    // canvas width the limits were computed for
    float m_left = 0.f;         // highest anchored x
    float m_right = 0.f;        // negated lowest anchored x
    Platform::Vector2 m_delta;  // the last drag step, canvas units
};

}  // namespace Brisolen::UI
