/*
 * A fixed stock of images is made at start, and events move them between hidden and shown. m_items
 * is the stack of hidden ones; m_released and m_shownIds grow and shrink together, one id for each
 * shown image. Each change made by an event rewrites the saved ids, and OnLoaded replays them
 * through ShowNext.
 */
#include "zarlo/components/ZrlCloneable.h"

#include <algorithm>

#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "platform/World.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/objects/ZrlObject.h"
#include "zarlo/persistence/SaveKeys.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlCloneable)

void ZrlCloneable::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    for (const SpriteData& s : m_spriteData) m_sprites.emplace(s.m_id, s.m_sprite);
    LogDataProblems(*this, *this);
    if (!m_reference) return;
    // Copies are created under m_cloneArea, so without it the count is cut to the reference alone:
    // a maximum of 4 becomes 1, while 0 stays 0.
    const int count = m_cloneArea ? m_maxCount : std::min(m_maxCount, 1);
    Platform::SceneObject* ref = m_reference->Owner();
    for (int i = 0; i < count; ++i) {
        Platform::Image* copy = m_reference;
        if (i > 0) {
            Platform::SceneObject* go = Platform::World::Current()->Instantiate(*ref, m_cloneArea->Owner(), false);
            go->SetName(ref->Name() + std::to_string(i));
            copy = go->GetComponent<Platform::Image>();
        }
        copy->Owner()->SetActive(false);
        m_items.push_back(copy);
    }
}

void ZrlCloneable::CheckData(std::vector<DataProblem>& out) const {
    if (m_maxCount > 0 && !m_reference) out.push_back({"m_reference", "is not set", "nothing is shown"});
    if (m_maxCount > 1 && m_reference && !m_cloneArea)
        out.push_back({"m_cloneArea", "is not set", "only the reference itself is shown"});
}

bool ZrlCloneable::ShowNext(const std::string& spriteId) {
    if (m_items.empty()) return false;
    // The stock is taken from the back, so the reference, stored first, is shown last. With three
    // items the order is copy 2, copy 1, reference.
    Platform::Image* copy = m_items.back();
    m_items.pop_back();
    auto it = m_sprites.find(spriteId);
    // An id without a sprite still uses up an item, which gets a null sprite, and the id is kept
    // for saving and undoing.
    copy->SetSprite(it == m_sprites.end() ? nullptr : it->second);
    copy->Owner()->SetActive(true);
    m_released.push_back(copy);
    m_shownIds.push_back(spriteId);
    return true;
}

bool ZrlCloneable::HideLast() {
    if (m_released.empty()) return false;
    Platform::Image* copy = m_released.back();
    m_released.pop_back();
    m_shownIds.pop_back();
    copy->Owner()->SetActive(false);
    // Back on top of the stack, this image is the next one ShowNext takes.
    m_items.push_back(copy);
    return true;
}

void ZrlCloneable::StoreShown() {
    SaveObjectData& data = Owner()->ObjectData();
    // All shown ids share one key, one pair each. The old pairs are removed first, or every save
    // would add the whole list again.
    const std::string key = SaveKeys::CloneableShown + ComponentId();
    while (data.FindPair(key)) data.RemovePair(key);
    for (const std::string& id : m_shownIds) data.AddPair(KVData(key, id));
}

bool ZrlCloneable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const BaseReceiverEv& r : m_cloneEvs)
        if (r.Matches(ev, scope, false)) {
            // The event counts as handled even when the stock is used up; the record is then left
            // as it is.
            if (ShowNext(ev.m_eventId)) StoreShown();
            return true;
        }
    // Unlike the clone rules, every matching undo rule acts: two matches hide two images. The
    // record is written once, after the last.
    bool undone = false;
    for (const BaseReceiverEv& r : m_undoEvs)
        if (r.Matches(ev, scope, false) && HideLast()) undone = true;
    if (undone) StoreShown();
    return undone;
}

void ZrlCloneable::OnLoaded() {
    ZrlComponentActive::OnLoaded();
    // Replaying stops when the stock runs out: five saved ids with three images show the first
    // three. The record is not rewritten here.
    for (const std::string& id : Owner()->ObjectData().GetStrings(SaveKeys::CloneableShown + ComponentId()))
        if (!ShowNext(id)) break;
}

}  // namespace Brisolen::Zarlo
