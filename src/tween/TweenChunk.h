#pragma once
// A group of tweens played together; its callback runs once, when the whole group has finished.
#include <memory>
#include <string_view>
#include <vector>

#include "tween/ITween.h"
#include "tween/TweenTargetData.h"

namespace Brisolen::Tween {

class TweenChunk {
public:
    // The group is copied from tweens (each tween once, in order; none skipped). A tween that is
    // destroyed, or whose target is, leaves the group at its next use.
    TweenChunk(const std::vector<ITween*>& tweens, OnCompleteCallback callback);

    // Play on every tween of the group.
    void Start();
    // UpdateTween on every tween, finished ones included; when none still runs, the callback
    // is invoked. True while any tween runs.
    bool UpdateChunk(float dt);
    void FastForward();
    void Stop();
    // Stops the tweens with a matching id and takes them out of the group.
    void Stop(std::string_view tweenId);

    const std::vector<ITween*>& Tweens() const { return m_tweens; }
    // Taken out of its player (the player drops it once no update is running).
    bool m_removed = false;

private:
    void Compact();
    // The tween at i, or none (and its entry emptied) when it or its target is gone.
    ITween* At(std::size_t i);

    std::vector<ITween*> m_tweens;             // entries may be none while an update runs
    std::vector<std::weak_ptr<void>> m_lives;  // m_tweens' lives, index for index
    OnCompleteCallback m_callback;
    int m_updating = 0;  // nesting depth of UpdateChunk
};

}  // namespace Brisolen::Tween
