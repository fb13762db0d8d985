#pragma once
// A hidden stock of objects handed out one per event (balls from a box): each request shows
// the next item still in the stock; an item a destroyer swallows goes back into the stock at
// once. Which items are out is saved ("pool_release" + the component id, one pair per item).
#include <vector>

#include "zarlo/checks/IDataCheck.h"
#include "zarlo/components/OriginState.h"
#include "zarlo/objects/Events.h"
#include "zarlo/objects/IComponent.h"
#include "zarlo/objects/ZrlComponentBase.h"

namespace Brisolen::Zarlo {

// An event that hands out one item.
struct PoolableEv : BaseReceiverEv {};

struct PoolableSenderEv : BaseSenderEv {
    PoolableSenderEv() = default;
    explicit PoolableSenderEv(const BaseSenderEv& other) : BaseSenderEv(other) {}
};

// One item of the stock.
struct PoolItemData {
    ZrlObject* m_item = nullptr;
    BaseSenderEv m_onReleaseEv;

    // Records where the item starts.
    void InitPoolItem();
    // Shows the item and marks it handed out.
    void Release();
    // Puts it back where it started, full size, shown or hidden.
    void Retain(bool showOnStart);
    bool IsReleased() const { return m_isReleased; }

    template <class V>
    void Fields(V& v) {
        v("m_item", m_item, "the object handed out (an object of the room)");
        v("m_onReleaseEv", m_onReleaseEv, "raised when this item is handed out");
    }

private:
    OriginState m_origin;
    bool m_isReleased = false;
};

class ZrlPoolable final : public ZrlComponentActive,
                          public IUpdateableComponent,
                          public ISettlingComponent,
                          public IDataCheck {
    BRISOLEN_COMPONENT(ZrlPoolable)
public:
    std::vector<PoolableEv> m_poolEvs;
    std::vector<PoolItemData> m_items;
    bool m_hasRetainEv = false;
    PoolableSenderEv m_retainEv;
    bool m_hasRunOutEv = false;
    PoolableSenderEv m_runOutEv;
    bool m_showOnStart = false;

    // Records every item's start and shows or hides it; reports items that are not objects
    // of the room (they are left out).
    void InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) override;
    void CheckData(std::vector<DataProblem>& out) const override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Hands the saved items out again, without events.
    void OnLoaded() override;
    // Hands out the first item still in the stock; true when there was one.
    bool ReleaseItem();
    // Takes swallowed items back into the stock.
    void UpdateComponent(float dt) override;
    // As UpdateComponent; true when an item went back.
    bool Settle() override;

    void VisitFields(Platform::FieldVisitor& v) override {
        ZrlComponentActive::VisitFields(v);
        v("m_poolEvs", m_poolEvs, "events that each hand out the next item still in the stock");
        v("m_items", m_items, "the stock, in hand-out order");
        v("m_hasRetainEv", m_hasRetainEv, "raise m_retainEv when an item returns to the stock");
        v("m_retainEv", m_retainEv, "raised when a swallowed item returns to the stock");
        v("m_hasRunOutEv", m_hasRunOutEv, "raise m_runOutEv when a request finds nothing left");
        v("m_runOutEv", m_runOutEv, "raised when a request finds every item handed out");
        v("m_showOnStart", m_showOnStart, "items are shown while they are in the stock");
    }

private:
    std::string Key() const;
};

}  // namespace Brisolen::Zarlo
