/*
 * InitComponent turns the designer's table into nested maps, and Render looks the current key and
 * value up in them. An event changes m_key or m_value, then writes it to the owner's record, then
 * renders. OnLoaded takes the same path backwards, from record to members to Render, so it needs
 * the maps InitComponent has filled. A stepping list holds only its own position and hands over a
 * key; it never touches the image itself.
 */
#include "zarlo/components/ZrlArrayable.h"

#include <algorithm>

#include "generic/ImageExtensions.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "scene/ComponentRegistry.h"
#include "zarlo/objects/ZrlObject.h"
#include "zarlo/persistence/SaveKeys.h"

namespace Brisolen::Zarlo {

BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlArrayable)

bool SelectArrayEv::Matches(const BaseSenderEv& ev, EventScope scope, bool ignoreScope) {
    for (const SelectableEv& rule : m_selectEvs) {
        if (!rule.Matches(ev, scope, ignoreScope)) continue;
        // An empty list must leave here, because the upper bound below would be -1, less than the
        // lower bound 0, which std::clamp does not allow.
        if (m_ids.empty()) return false;
        // With three ids and m_idx at 2, a delta of 1 gives 3 and is held at 2. That still returns
        // true, so the caller saves and renders again at the end of the list.
        m_idx = std::clamp(m_idx + rule.m_delta, 0, static_cast<int>(m_ids.size()) - 1);
        return true;
    }
    return false;
}

void SelectArrayEv::SetSelected(const std::string& key) {
    // Counting down makes the last duplicate win: for a, b, a the key a gives 2. Testing i before
    // lowering it keeps the unsigned counter from wrapping below 0.
    for (std::size_t i = m_ids.size(); i-- > 0;)
        if (m_ids[i] == key) {
            m_idx = static_cast<int>(i);
            return;
        }
}

std::string SelectArrayEv::GetSelected() const {
    return m_idx >= 0 && m_idx < static_cast<int>(m_ids.size()) ? m_ids[static_cast<std::size_t>(m_idx)]
                                                                : std::string();
}

void ZrlArrayable::InitComponent(Core::ISceneStarter* sceneStarter, IGameController* gameController) {
    ZrlComponentActive::InitComponent(sceneStarter, gameController);
    // Problems are only logged here and the set-up goes on, so the code below and Render must cope
    // with a null m_target.
    LogDataProblems(*this, *this);
    m_key = m_defaultKeyId;
    m_value = m_defaultValueId;
    m_collections.clear();
    for (const ArrayImageData& collection : m_keyData) {
        auto& values = m_collections[collection.m_id];
        // emplace keeps the first sprite when a value id occurs twice. Entries of m_keyData that
        // share an m_id end up in one collection.
        for (const SpriteData& s : collection.m_valueData) values.emplace(s.m_id, s.m_sprite);
    }
    // The look Reinit returns to is read before anything is drawn. Render(true) then sets the
    // sprite but leaves alpha and size alone.
    if (m_target) {
        m_originAlpha = ImageExtensions::Alpha(m_target);
        const Platform::Vector3 scale = m_target->Owner()->GetRect()->Scale();
        m_originScale = {scale.x, scale.y};
    }
    Render(true);
}

void ZrlArrayable::Render(bool isInit) {
    if (!m_target) return;
    const auto collection = m_collections.find(m_key);
    // An unknown key or value leaves the image as it was, with the old picture still showing,
    // although m_key or m_value has already changed.
    if (collection == m_collections.end()) return;
    const auto picture = collection->second.find(m_value);
    if (picture == collection->second.end()) return;
    m_target->SetSprite(picture->second);
    if (isInit) return;
    if (m_maxSize > 0.f) ImageExtensions::SetMaxSize(m_target, m_maxSize);
    ImageExtensions::SetAlpha(m_target, m_onAppearAlpha);
}

void ZrlArrayable::SaveKey() {
    Owner()->ObjectData().InsertPair(KVData(SaveKeys::ArrayableKey + ComponentId(), m_key));
}

bool ZrlArrayable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ZrlComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const ArrayableEv& rule : m_keyEvs) {
        if (!rule.Matches(ev, scope, false)) continue;
        // The id is taken over and saved without checking that the table has such a key.
        m_key = ev.m_eventId;
        SaveKey();
        Render(false);
        return true;
    }
    for (const ArrayableEv& rule : m_valueEvs) {
        if (!rule.Matches(ev, scope, false)) continue;
        m_value = ev.m_eventId;
        Owner()->ObjectData().InsertPair(KVData(SaveKeys::ArrayableValue + ComponentId(), m_value));
        Render(false);
        return true;
    }
    // Matches also steps the list, so returning at the first hit keeps later lists where they are.
    // A matching list without keys reports false and the search goes on.
    for (std::size_t i = 0; i < m_selectKeyEvs.size(); ++i) {
        if (!m_selectKeyEvs[i].Matches(ev, scope, false)) continue;
        m_key = m_selectKeyEvs[i].GetSelected();
        SaveKey();
        // The list's index is saved, not the position in it; OnLoaded finds the position again
        // from the key.
        Owner()->ObjectData().InsertPair(KVData(SaveKeys::ArrayableSelectKey + ComponentId(), static_cast<int>(i)));
        Render(false);
        return true;
    }
    return false;
}

void ZrlArrayable::Reinit() {
    ZrlComponentActive::Reinit();
    if (!m_target) return;
    ImageExtensions::SetAlpha(m_target, m_originAlpha);
    Platform::ElementRect* rect = m_target->Owner()->GetRect();
    // Only x and y were recorded at start, so z is passed through from the present scale.
    rect->SetScale({m_originScale.x, m_originScale.y, rect->Scale().z});
}

void ZrlArrayable::OnLoaded() {
    ZrlComponentActive::OnLoaded();
    const SaveObjectData& data = Owner()->ObjectData();
    std::string text;
    // Key and value are restored one by one. The first Render pairs the saved key with the default
    // value; if the table lacks that pair, the picture waits for the second.
    if (data.TryGetString(SaveKeys::ArrayableKey + ComponentId(), text)) {
        m_key = text;
        Render(false);
    }
    if (data.TryGetString(SaveKeys::ArrayableValue + ComponentId(), text)) {
        m_value = text;
        Render(false);
    }
    // This has to come after the key is restored, since SetSelected looks for m_key in the list.
    int list = 0;
    // A list index from an older scene with more lists is left alone.
    if (data.TryGetInt(SaveKeys::ArrayableSelectKey + ComponentId(), list) && list >= 0 &&
        list < static_cast<int>(m_selectKeyEvs.size()))
        m_selectKeyEvs[static_cast<std::size_t>(list)].SetSelected(m_key);
}

void ZrlArrayable::CheckData(std::vector<DataProblem>& out) const {
    if (!m_target) out.push_back({"m_target", "no image is set to show the pictures on", "nothing is shown"});
    for (std::size_t i = 0; i < m_selectKeyEvs.size(); ++i)
        if (m_selectKeyEvs[i].m_ids.empty())
            out.push_back({"m_selectKeyEvs[" + std::to_string(i) + "].m_ids", "the stepping list has no keys",
                           "its events are left out"});
}

}  // namespace Brisolen::Zarlo
