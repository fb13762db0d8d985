/*
 * Keeps a registry of tween pointers, each paired with a weak reference to its tween's life, and
 * turns id lookups into groups for the player. The Add overloads end in the one taking a single
 * ITween pointer, and the play calls end in PlayOnly. DropGone runs before the registry is
 * searched or copied, so even const queries may shrink it.
 */
#include "tween/CTweenChainer.h"

#include <algorithm>
#include <utility>

#include "generic/StringExt.h"
#include "platform/SceneObject.h"

namespace Brisolen::Tween {

CTweenChainer& CTweenChainer::Add(ITween* node) {
    if (!node) return *this;
    if (!node->IsPlaying()) node->Setup();
    if (m_tweens.Add(node)) m_lives[node] = node->Life();
    return *this;
}

void CTweenChainer::DropGone() const {
    // Walks backwards so that a removal leaves the indices still to come unchanged: with A, B, C
    // and B gone, A is still found at 0.
    for (std::size_t i = m_tweens.Count(); i-- > 0;) {
        ITween* t = m_tweens[i];
        auto life = m_lives.find(t);
        // The life is tested before TargetGone, because a destroyed tween must not be called;
        // below, t serves only as a key.
        if (life != m_lives.end() && !life->second.expired() && !t->TargetGone()) continue;
        if (life != m_lives.end()) m_lives.erase(life);
        m_tweens.Remove(t);
    }
}

CTweenChainer& CTweenChainer::Add(std::unique_ptr<ITween> node) {
    if (!node) return *this;
    // Taken before the move, which leaves node empty; the tween itself stays at the same address.
    ITween* raw = node.get();
    if (std::none_of(m_owned.begin(), m_owned.end(), [&](const auto& o) { return o.get() == raw; }))
        m_owned.push_back(std::move(node));
    return Add(raw);
}

CTweenChainer& CTweenChainer::Add(const std::vector<ITween*>& nodes) {
    for (ITween* node : nodes) Add(node);
    return *this;
}

CTweenChainer& CTweenChainer::Add(Platform::SceneObject* go, bool includeChildren) {
    if (!go) return *this;
    if (includeChildren) return Add(go->GetComponentsInDescendants<ITween>(true));
    return Add(go->GetComponents<ITween>());
}

CTweenChainer& CTweenChainer::Add(const std::vector<Platform::SceneObject*>& objects) {
    for (Platform::SceneObject* go : objects) Add(go, false);
    return *this;
}

bool CTweenChainer::PlayExistingTween(const std::vector<std::string>& tweenIds, OnCompleteCallback callback) {
    DropGone();
    if (tweenIds.empty()) return false;
    std::vector<ITween*> group;
    // Ids form the outer loop, so ids "b", "a" over a registry of a, b1, b2 give b1, b2, a. The
    // find keeps a tween from entering twice when two ids match it, such as "pop" and "POP".
    for (const std::string& id : tweenIds)
        for (ITween* t : m_tweens)
            if (StringExt::IsEqual(t->TweenId(), id) && !t->IsPlaying() &&
                std::find(group.begin(), group.end(), t) == group.end())
                group.push_back(t);
    if (group.empty()) return false;
    PlayOnly(group, std::move(callback));
    return true;
}

bool CTweenChainer::PlayExistingTween(std::string_view tweenId, OnCompleteCallback callback) {
    return PlayExistingTween(std::vector<std::string>{std::string(tweenId)}, std::move(callback));
}

void CTweenChainer::PlayExistingAll(OnCompleteCallback callback) {
    DropGone();
    // The group gets a copy of the registry, so later additions do not join it. An empty registry
    // still hands over a group, with its callback.
    PlayOnly(std::vector<ITween*>(m_tweens.begin(), m_tweens.end()), std::move(callback));
}

void CTweenChainer::PlayOnly(const std::vector<ITween*>& tweens, OnCompleteCallback callback) {
    m_tweener.Add(std::make_unique<TweenChunk>(tweens, std::move(callback)));
}

bool CTweenChainer::IsTweenPlaying(std::string_view tweenId) const {
    DropGone();
    for (ITween* t : m_tweens)
        if (StringExt::IsEqual(t->TweenId(), tweenId) && t->IsPlaying()) return true;
    return false;
}

bool CTweenChainer::IsTweensPlaying(const std::vector<std::string>& tweenIds) const {
    // One playing id is enough for true; an empty list gives false.
    return std::any_of(tweenIds.begin(), tweenIds.end(), [this](const std::string& id) { return IsTweenPlaying(id); });
}

ITween* CTweenChainer::GetExistingTween(std::string_view tweenId) const {
    DropGone();
    for (ITween* t : m_tweens)
        if (StringExt::IsEqual(t->TweenId(), tweenId)) return t;
    return nullptr;
}

std::vector<ITween*> CTweenChainer::GetExistingTweens(std::string_view tweenId) const {
    DropGone();
    std::vector<ITween*> out;
    for (ITween* t : m_tweens)
        if (StringExt::IsEqual(t->TweenId(), tweenId)) out.push_back(t);
    return out;
}

}  // namespace Brisolen::Tween
