/*
 * Passes play, update, fast-forward and stop calls on to a group of tweens that it does not own.
 * Each loop fetches its tween through At, which empties the entry of one that is gone, and then
 * Compact closes the gaps. While an update is running Compact does nothing, so the indices of the
 * loops in progress stay valid.
 */
#include "tween/TweenChunk.h"

#include <algorithm>
#include <utility>

#include "generic/StringExt.h"

namespace Brisolen::Tween {

TweenChunk::TweenChunk(const std::vector<ITween*>& tweens, OnCompleteCallback callback)
    : m_callback(std::move(callback)) {
    m_tweens.reserve(tweens.size());
    for (ITween* t : tweens)
        if (t && std::find(m_tweens.begin(), m_tweens.end(), t) == m_tweens.end()) {
            m_tweens.push_back(t);
            m_lives.push_back(t->Life());
        }
}

ITween* TweenChunk::At(std::size_t i) {
    ITween* t = m_tweens[i];
    // The life is tested first, because TargetGone may be called only on a tween that still
    // exists.
    if (t && (m_lives[i].expired() || t->TargetGone())) m_tweens[i] = t = nullptr;
    return t;
}

void TweenChunk::Start() {
    for (std::size_t i = 0; i < m_tweens.size(); ++i)
        if (ITween* t = At(i)) t->Play();
    Compact();
}

bool TweenChunk::UpdateChunk(float dt) {
    bool running = false;
    ++m_updating;
    // By index: a tween's own callback may stop tweens of this group (entries become none).
    for (std::size_t i = 0; i < m_tweens.size(); ++i)
        if (ITween* t = At(i)) running |= t->UpdateTween(dt);
    --m_updating;
    Compact();
    // An empty group counts as finished, so its callback runs on its first update; updating a
    // finished group again would run the callback again.
    if (!running && m_callback) m_callback();
    return running;
}

void TweenChunk::FastForward() {
    for (std::size_t i = 0; i < m_tweens.size(); ++i)
        if (ITween* t = At(i)) t->FastForward();
    Compact();
}

void TweenChunk::Stop() {
    for (std::size_t i = 0; i < m_tweens.size(); ++i)
        if (ITween* t = At(i)) t->Stop();
    Compact();
}

void TweenChunk::Stop(std::string_view tweenId) {
    for (std::size_t i = 0; i < m_tweens.size(); ++i) {
        ITween* t = At(i);
        if (t && StringExt::IsEqual(t->TweenId(), tweenId)) {
            t->Stop();
            m_tweens[i] = nullptr;
        }
    }
    Compact();
}

// Keeps the order: entries A, none, B become A, B, each life moving along with its tween.
void TweenChunk::Compact() {
    if (m_updating != 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_tweens.size(); ++i) {
        if (!m_tweens[i]) continue;
        if (kept != i) {  // never moved onto itself: that would empty it
            m_tweens[kept] = m_tweens[i];
            m_lives[kept] = std::move(m_lives[i]);
        }
        ++kept;
    }
    m_tweens.resize(kept);
    m_lives.resize(kept);
}

}  // namespace Brisolen::Tween
