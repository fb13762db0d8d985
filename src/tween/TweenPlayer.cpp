#include "tween/TweenPlayer.h"

#include <utility>

namespace Brisolen::Tween {

const Platform::EnumInfo& EnumInfoOf(TweenerType) {
    static const Platform::EnumInfo info{"TweenerType", {{"Simultaneous", 0}, {"StepByStep", 1}}};
    return info;
}

void TweenPlayer::Add(std::unique_ptr<TweenChunk> chunk) {
    TweenChunk* raw = chunk.get();
    m_chunks.push_back(std::move(chunk));
    ++m_count;
    raw->Start();
}

// From the first group: a group that finishes is removed and the loop goes on with the next
// group in the same frame with the same dt. A group still running lets the next one advance
// only when the player is Simultaneous. Groups added by callbacks during the loop are reached
// by it in the same frame.
bool TweenPlayer::UpdateContainer(float dt) {
    ++m_updating;
    for (std::size_t i = 0; i < m_chunks.size(); ++i) {
        TweenChunk& chunk = *m_chunks[i];
        if (chunk.m_removed) continue;
        const bool running = chunk.UpdateChunk(dt);
        if (chunk.m_removed) continue;  // stopped or cleared by a callback
        if (!running) {
            chunk.m_removed = true;
            --m_count;
            continue;
        }
        if (m_type == TweenerType::StepByStep) break;
    }
    --m_updating;
    Purge();
    return m_count > 0;
}

void TweenPlayer::RemoveAll(void (TweenChunk::*action)()) {
    for (std::size_t i = 0; i < m_chunks.size(); ++i) {
        TweenChunk& chunk = *m_chunks[i];
        if (chunk.m_removed) continue;
        chunk.m_removed = true;
        --m_count;
        if (action) (chunk.*action)();
    }
    Purge();
}

void TweenPlayer::FastForward() { RemoveAll(&TweenChunk::FastForward); }

void TweenPlayer::Stop() { RemoveAll(static_cast<void (TweenChunk::*)()>(&TweenChunk::Stop)); }

void TweenPlayer::Remove(std::string_view tweenId) {
    for (std::size_t i = 0; i < m_chunks.size(); ++i)
        if (!m_chunks[i]->m_removed) m_chunks[i]->Stop(tweenId);
}

void TweenPlayer::Clear() { RemoveAll(nullptr); }

void TweenPlayer::Purge() {
    if (m_updating == 0) std::erase_if(m_chunks, [](const std::unique_ptr<TweenChunk>& c) { return c->m_removed; });
}

}  // namespace Brisolen::Tween
