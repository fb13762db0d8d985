#include "tween/TweenChunk.h"

#include <algorithm>
#include <utility>

#include "generic/StringExt.h"

namespace Brisolen::Tween {

TweenChunk::TweenChunk(const std::vector<ITween*>& tweens, OnCompleteCallback callback) : m_callback(std::move(callback)) {
    m_tweens.reserve(tweens.size());
    for (ITween* t : tweens)
        if (t && std::find(m_tweens.begin(), m_tweens.end(), t) == m_tweens.end()) m_tweens.push_back(t);
}

void TweenChunk::Start() {
    for (std::size_t i = 0; i < m_tweens.size(); ++i)
        if (m_tweens[i]) m_tweens[i]->Play();
}

bool TweenChunk::UpdateChunk(float dt) {
    bool running = false;
    ++m_updating;
    // By index: a tween's own callback may stop tweens of this group (entries become none).
    for (std::size_t i = 0; i < m_tweens.size(); ++i)
        if (ITween* t = m_tweens[i]) running |= t->UpdateTween(dt);
    --m_updating;
    Compact();
    if (!running && m_callback) m_callback();
    return running;
}

void TweenChunk::FastForward() {
    for (ITween* t : m_tweens)
        if (t) t->FastForward();
}

void TweenChunk::Stop() {
    for (ITween* t : m_tweens)
        if (t) t->Stop();
}

void TweenChunk::Stop(std::string_view tweenId) {
    for (ITween*& t : m_tweens) {
        if (t && StringExt::IsEqual(t->TweenId(), tweenId)) {
            t->Stop();
            t = nullptr;
        }
    }
    Compact();
}

void TweenChunk::Compact() {
    if (m_updating == 0) std::erase(m_tweens, nullptr);
}

}  // namespace Brisolen::Tween
