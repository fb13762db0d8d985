#pragma once
// Makes an object follow the finger. At the drag start the object is marked busy (IsInAction),
// the room's controllers are told, and it may leave its parent for the room's root for dragged
// objects and come to the front; each movement moves it by the finger's movement in canvas
// units, kept inside a border or covering an inner area; at the end the room's controllers
// decide where it lands. A drag that starts while the object is busy is ignored whole.
#include "audio/SfxData.h"
#include "platform/ElementRect.h"
#include "platform/Math.h"
#include "zarlo/components/ResizeableImage.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Audio {
class SfxManager;
}
namespace Brisolen::UI {
struct SwipeEventData;
}

namespace Brisolen::Zarlo {

class ZrlDraggable : public ZrlComponentActive {
    BRISOLEN_COMPONENT(ZrlDraggable)
public:
    bool m_hasBeginEv = false;
    BaseSenderEv m_beginEv;
    bool m_hasEndEv = false;
    BaseSenderEv m_endEv;
    Audio::SfxData m_beginDragSfx;
    Audio::SfxData m_endDragSfx;
    ResizeableImage m_tapArea;
    bool m_parentRemains = false;
    bool m_siblingRemains = false;
    bool m_onlyHorizontalMove = false;
    Platform::ElementRect* m_innerLimitArea = nullptr;
    bool m_isUsingBorder = false;
    Platform::ElementRect* m_border = nullptr;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;

    virtual void OnStartSwipe(const UI::SwipeEventData& ev);
    virtual void OnSwiping(const UI::SwipeEventData& ev);
    virtual void OnEndSwipe(const UI::SwipeEventData& ev);

    bool HasDragged() const { return m_hasDragged; }

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_hasBeginEv", m_hasBeginEv, "raise m_beginEv");
        v("m_beginEv", m_beginEv, "raised when a drag starts");
        v("m_hasEndEv", m_hasEndEv, "raise m_endEv");
        v("m_endEv", m_endEv, "raised when a drag ends");
        v("m_beginDragSfx", m_beginDragSfx,
          "played when a drag starts; an empty name plays nothing; not with a ZrlTouchAnswer on the object, which "
          "sounds at the press");
        v("m_endDragSfx", m_endDragSfx,
          "played when a drag ends; an empty name plays nothing; not with a ZrlTouchAnswer on the object, which sounds "
          "at the release");
        v("m_tapArea", m_tapArea, "touch area to enlarge at initialisation");
        v("m_parentRemains", m_parentRemains, "false: the object leaves its parent when a drag starts");
        v("m_siblingRemains", m_siblingRemains, "false: the object comes in front of its siblings");
        v("m_onlyHorizontalMove", m_onlyHorizontalMove, "vertical finger motion is ignored");
        v("m_innerLimitArea", m_innerLimitArea, "an area the object must always cover; may be none");
        v("m_isUsingBorder", m_isUsingBorder, "keep the object inside m_border");
        v("m_border", m_border, "the rect the object stays inside (with m_isUsingBorder)");
    }

protected:
    void PlaySfx(const Audio::SfxData& sfx) const;

    bool m_hasDragged = false;     // a drag has started and not yet ended
    bool m_touchAnswered = false;  // a ZrlTouchAnswer on the object plays the sounds in place of the drag's
    Audio::SfxManager* m_sfxManager = nullptr;
    Platform::ElementRect* m_dragTarget = nullptr;  // the owner's root element rect

private:
    // At most one side is corrected per step, the horizontal ones first.
    void CheckOutOfBorder();
    // Every side, in the order left, top, right, bottom; the area is centred on the origin
    // of the dragged element's parent space.
    void CheckInnerLimit();
};

}  // namespace Brisolen::Zarlo
