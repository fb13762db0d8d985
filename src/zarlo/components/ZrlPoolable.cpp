/*
 * Hands out items one per request and takes them back once they are marked destroyed. An item's
 * released flag says whether it is out, and the owner's saved data mirrors it as one pair per item
 * under Key(). InitComponent has to come first: it drops unusable entries, so that the other
 * methods can use m_item without a null test, and records the places to which items return.
 * OnLoaded then replays the saved pairs on top of that state.
 */
#include "zarlo/components/ZrlPoolable.h"

#include <algorithm>

#include "generic/ElementRectExtensions.h"
#include "generic/StringExt.h"
#include "platform/DesignerError.h"
#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/controllers/IGameController.h"
#include "zarlo/objects/ZrlObject.h"
#include "zarlo/persistence/SaveKeys.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlPoolable)

namespace {
void Show(ZrlObject& obj, bool shown) { obj.Platform::Component::Owner()->SetActive(shown); }
}  // namespace

void PoolItemData::InitPoolItem() { m_origin.Capture(*m_item); }

void PoolItemData::Release() {
    Show(*m_item, true);
    m_isReleased = true;
}

void PoolItemData::Retain(bool showOnStart) {
    m_origin.Restore(*m_item, m_origin.m_originPos);
    ElementRectExtensions::SetDefaultScale(m_item->RootRect());
    Show(*m_item, showOnStart);
    // The item keeps its place in m_items, so it may be handed out again before later ones: with
    // items 0 and 1 out, the return of item 0 makes it the next, ahead of item 2.
    m_isReleased = false;
}

std::string ZrlPoolable::Key() const { return SaveKeys::PoolableRelease + ComponentId(); }

void ZrlPoolable::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    LogDataProblems(*this, *this);
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        ZrlObject* item = m_items[i].m_item;
        // Comparing the pointer, not just the id, also rejects an outside object that shares its
        // id with one of the room. Null entries are skipped because CheckData has reported them,
        // and without a game controller nothing is rejected here.
        if (!item || (gameController && gameController->GetObjectById(item->ObjectId()) == item)) continue;
        Platform::ReportDesignerError(*this, "m_items[" + std::to_string(i) + "].m_item",
                                      "is not an object of the room (it lies outside the room's main screen)",
                                      "the item is left out of the stock");
        m_items[i].m_item = nullptr;
    }
    // Erased only after both rounds of reports, so that the indices in them match the list in the
    // scene data.
    std::erase_if(m_items, [](const PoolItemData& p) { return p.m_item == nullptr; });
    for (PoolItemData& p : m_items) {
        p.InitPoolItem();
        Show(*p.m_item, m_showOnStart);
    }
}

void ZrlPoolable::CheckData(std::vector<DataProblem>& out) const {
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (!m_items[i].m_item)
            out.push_back(
                {"m_items[" + std::to_string(i) + "].m_item", "is not set", "the item is left out of the stock"});
}

bool ZrlPoolable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const PoolableEv& p : m_poolEvs)
        if (p.Matches(ev, scope, false)) {
            // One event hands out at most one item, even if several rules match, and it counts as
            // handled even when the stock has run out.
            ReleaseItem();
            return true;
        }
    return false;
}

bool ZrlPoolable::ReleaseItem() {
    bool released = false;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].IsReleased()) continue;
        m_items[i].Release();
        const BaseSenderEv ev = m_items[i].m_onReleaseEv;  // its handlers may touch m_items
        // Written before the event, whose answer may save the room and leave it.
        Owner()->ObjectData().AddPairWithValue(Key(), m_items[i].m_item->ObjectId());
        BroadcastEvent(ev);
        released = true;
        break;
    }
    // Taking the last item does not raise this; the next request does. With three items and none
    // returned, it is the fourth request, and with an empty list it is the first.
    if (!released && m_hasRunOutEv) BroadcastEvent(m_runOutEv);
    return released;
}

void ZrlPoolable::UpdateComponent(float) { Settle(); }

bool ZrlPoolable::Settle() {
    bool retained = false;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        PoolItemData& p = m_items[i];
        if (!p.IsReleased() || !p.m_item->IsDestroyed) continue;
        // Cleared so that the item is not taken back again straight after its next release.
        p.m_item->IsDestroyed = false;
        p.Retain(m_showOnStart);
        Owner()->ObjectData().RemovePairWithValue(Key(), p.m_item->ObjectId());
        // Comes after the last use of p and after the saved pair is gone, since handlers may touch
        // m_items or save the room. The loop goes by index for the same reason.
        if (m_hasRetainEv) BroadcastEvent(m_retainEv);
        retained = true;
    }
    return retained;
}

void ZrlPoolable::OnLoaded() {
    ZrlComponentActive::OnLoaded();
    // Each saved id releases one entry that is still in the stock, and an id that matches none is
    // passed over. Release is called directly, not ReleaseItem, so no pair is written a second
    // time.
    for (const std::string& id : Owner()->ObjectData().GetStrings(Key()))
        for (PoolItemData& p : m_items)
            if (!p.IsReleased() && StringExt::IsEqual(p.m_item->ObjectId(), id)) {
                p.Release();
                break;
            }
}

}  // namespace Brisolen::Zarlo
