#pragma once
// Runs groups of tweens, all at once or one group after another.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Fields.h"
#include "tween/TweenChunk.h"

namespace Brisolen::Tween {

// Stored in scene files by number.
enum class TweenerType {
    Simultaneous = 0,  // every running group advances each frame
    StepByStep = 1,    // only the first group advances; the next starts advancing when it ends
};
const Platform::EnumInfo& EnumInfoOf(TweenerType);

class TweenPlayer {
public:
    explicit TweenPlayer(TweenerType type = TweenerType::Simultaneous) : m_type(type) {}

    // Starts the group at once (Play on its tweens), then appends it.
    void Add(std::unique_ptr<TweenChunk> chunk);
    // Advances the groups (see the .cpp for the order rules); true while groups remain.
    bool UpdateContainer(float dt);
    // From the first group on: every tween jumps to its end values, the group is removed.
    // No group callback runs.
    void FastForward();
    // From the first group on: every tween is stopped, the group is removed. No callback.
    void Stop();
    // Stops and takes the matching tweens out of every group (groups stay, even when empty).
    void Remove(std::string_view tweenId);
    // Forgets every group without stopping its tweens.
    void Clear();
    // Number of groups.
    int Count() const { return m_count; }

    TweenerType Type() const { return m_type; }

private:
    void RemoveAll(void (TweenChunk::*action)());
    void Purge();

    // Groups in the order they were added. Removed groups are dropped once no update runs,
    // so that callbacks may play, stop or clear groups while the player is advancing.
    std::vector<std::unique_ptr<TweenChunk>> m_chunks;
    TweenerType m_type;
    int m_count = 0;     // groups not removed
    int m_updating = 0;  // nesting depth of UpdateContainer
};

}  // namespace Brisolen::Tween
