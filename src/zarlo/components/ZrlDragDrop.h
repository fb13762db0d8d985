#pragma once
// A draggable with one fixed drop target: dropped on it (touching counts), it raises a success
// event and stays; dropped anywhere else, it returns to the parent object it had when the room
// started and glides back to its starting place, refusing new drags meanwhile.
#include <memory>

#include "platform/ElementRect.h"
#include "zarlo/components/ZrlDraggable.h"
#include "zarlo/objects/IComponent.h"

namespace Brisolen::Tween {
class ITween;
}

namespace Brisolen::Zarlo {

class ZrlDragDrop final : public ZrlDraggable, public IUpdateableComponent, public ISettlingComponent {
    BRISOLEN_COMPONENT(ZrlDragDrop)
public:
    ZrlDragDrop();
    ~ZrlDragDrop() override;

    Platform::ElementRect* m_dropTarget = nullptr;
    float m_snapBackDuration = 0.f;
    bool m_hasSuccessDropEv = false;
    BaseSenderEv m_successDropEv;
    bool m_ownPlaceOnTarget = false;

    // Also takes the origin (parent object and position) once, before saved state is applied.
    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    void OnEndSwipe(const UI::SwipeEventData& ev) override;
    // Advances the glide back; the object is free again when it ends.
    void UpdateComponent(float dt) override;
    // The thing is back at its starting place and free.
    bool Settle() override;

    bool IsSnappingBack() const { return m_snapBackTween != nullptr; }

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlDraggable::VisitFields(v);
        v("m_dropTarget", m_dropTarget, "the one place where a drop succeeds");
        v("m_snapBackDuration", m_snapBackDuration, "seconds of the glide back after a missed drop");
        v("m_hasSuccessDropEv", m_hasSuccessDropEv, "raise m_successDropEv on a drop on the target");
        v("m_successDropEv", m_successDropEv, "raised when the thing is dropped on m_dropTarget");
        v("m_ownPlaceOnTarget", m_ownPlaceOnTarget,
          "a drop on the target also glides the thing to its own starting place there, so things sharing one target "
          "each keep a slot (crayons in their box)");
    }

private:
    // Back under the element it started in and gliding to its starting place, busy meanwhile.
    void GlideToOrigin();

    ZrlObject* m_originParent = nullptr;
    Platform::Vector2 m_originPos{0.f, 0.f};
    // The element the owner's rect sat in at initialisation, where it returns after a missed
    // drop (m_originPos is a position in that element's space).
    Platform::ElementRect* m_originRectParent = nullptr;
    std::unique_ptr<Tween::ITween> m_snapBackTween;
};

}  // namespace Brisolen::Zarlo
