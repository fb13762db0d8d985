#pragma once
// A stack of picture copies (stickers in an album): each matching event shows one more copy
// with the picture named by the event's id, each undo event hides the copy shown last. The
// copies are made once, at room start; which are shown, with which picture, is saved in the
// owner's record.
#include <string>
#include <unordered_map>
#include <vector>

#include "generic/SpriteData.h"
#include "zarlo/checks/IDataCheck.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/IComponent.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Platform {
class Image;
class Sprite;
}  // namespace Platform

namespace Brisolen::Zarlo {

struct CloneableEv : BaseReceiverEv {
    float m_maxSize = 0.f;

    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_maxSize", m_maxSize, "kept for scene data; not read");
    }
};

class ZrlCloneable final : public ZrlComponentActive, public IDataCheck {
    BRISOLEN_COMPONENT(ZrlCloneable)
public:
    Platform::Image* m_reference = nullptr;
    Platform::ElementRect* m_cloneArea = nullptr;
    std::vector<SpriteData> m_spriteData;
    int m_maxCount = 0;
    std::vector<BaseReceiverEv> m_cloneEvs;
    std::vector<BaseReceiverEv> m_undoEvs;

    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    void CheckData(std::vector<DataProblem>& out) const override;
    // A clone rule first; only when none matched, every matching undo rule hides one.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Shows the saved copies again.
    void OnLoaded() override;

    int ShownCount() const { return static_cast<int>(m_released.size()); }
    // The shown copies, oldest first.
    const std::vector<Platform::Image*>& Shown() const { return m_released; }

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_reference", m_reference, "the first copy and the template of the others");
        v("m_cloneArea", m_cloneArea, "where the other copies are placed");
        v("m_spriteData", m_spriteData, "pictures by id: a clone event shows the picture whose id is its event id");
        v("m_maxCount", m_maxCount, "number of copies, the reference included");
        v("m_cloneEvs", m_cloneEvs, "events that each show one more copy");
        v("m_undoEvs", m_undoEvs, "events that each hide the copy shown last");
    }

private:
    // Shows the top hidden copy with the picture of that id; false when none is left.
    bool ShowNext(const std::string& spriteId);
    bool HideLast();
    void StoreShown();

    std::unordered_map<std::string, Platform::Sprite*> m_sprites;
    std::vector<Platform::Image*> m_items;     // hidden copies; the back is handed out next
    std::vector<Platform::Image*> m_released;  // shown copies; the back was shown last
    std::vector<std::string> m_shownIds;       // the picture id of each shown copy
};

}  // namespace Brisolen::Zarlo
