#pragma once
// Plays tweens by id. An owner fills the registry once (Add), plays, queries and stops tweens
// by id, and advances the chainer once a frame with Update(dt). Ids match ignoring letter case;
// an empty id matches nothing.
//
//   CTweenChainer tweener;                       // or CTweenChainer(TweenerType::StepByStep)
//   tweener.Add(sceneObject, true);              // its tween components (Setup is called)
//   tweener.PlayExistingTween("tw_pop", [] { ... });  // false when nothing could start
//   tweener.Update(dt);                          // once a frame
//   tweener.IsTweenPlaying("tw_pop");
//   tweener.StopTween("tw_pop");
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/OrderedSet.h"
#include "tween/ITween.h"
#include "tween/TweenArena.h"
#include "tween/TweenPlayer.h"

namespace Platform {
class SceneObject;
}

namespace Brisolen::Tween {

class CTweenChainer {
public:
    CTweenChainer() = default;
    explicit CTweenChainer(TweenerType type) : m_tweener(type) {}
    CTweenChainer(const CTweenChainer&) = delete;
    CTweenChainer& operator=(const CTweenChainer&) = delete;

    // Calls node's Setup (each time it is added), then registers it once. A tween that is
    // playing already (another chainer started it: a scene chainer on a make-believe object
    // that the room sets up after its start) is registered as it is, not built afresh. A tween
    // destroyed later, or one whose target is, is dropped from the registry and from every group.
    CTweenChainer& Add(ITween* node);
    // As Add, and the chainer keeps the tween for its own life.
    CTweenChainer& Add(std::unique_ptr<ITween> node);
    // Builds a Tw from args in the chainer's own storage, next to the tweens it built before
    // (not as a heap object of its own), and registers it as Add does. It lives as long as the
    // chainer.
    template <class Tw, class... Args>
    Tw& Make(Args&&... args) {
        Tw& made = m_made.Make<Tw>(std::forward<Args>(args)...);
        Add(&made);
        return made;
    }
    CTweenChainer& Add(const std::vector<ITween*>& nodes);
    CTweenChainer& Add(std::initializer_list<ITween*> nodes) { return Add(std::vector<ITween*>(nodes)); }
    // Every tween component of go and, with includeChildren, of all its descendants (inactive
    // ones included), depth first.
    CTweenChainer& Add(Platform::SceneObject* go, bool includeChildren);
    // The tween components of each object (not of their descendants).
    CTweenChainer& Add(const std::vector<Platform::SceneObject*>& objects);

    // One group of every registered tween whose id matches one of tweenIds (in that order)
    // and which is not playing right now; started at once. False, and the callback dropped,
    // when there is none: a running tween is never restarted by id. The callback runs once,
    // when the whole group has finished.
    bool PlayExistingTween(const std::vector<std::string>& tweenIds, OnCompleteCallback callback = {});
    bool PlayExistingTween(std::string_view tweenId, OnCompleteCallback callback = {});
    // One group of every registered tween, playing or not (each restarts).
    void PlayExistingAll(OnCompleteCallback callback = {});
    // One group of the given tweens, registered or not.
    void PlayOnly(const std::vector<ITween*>& tweens, OnCompleteCallback callback = {});

    // Advances the player; true while any group remains.
    bool Update(float dt) { return m_tweener.UpdateContainer(dt); }
    // True while the player holds any group.
    bool IsPlaying() const { return m_tweener.Count() > 0; }
    bool IsTweenPlaying(std::string_view tweenId) const;
    bool IsTweensPlaying(const std::vector<std::string>& tweenIds) const;

    // In every group, the tweens with a matching id are stopped and taken out (a group left
    // empty finishes, and runs its callback, on the next update).
    void StopTween(std::string_view tweenId) { m_tweener.Remove(tweenId); }
    // Every group stopped and removed; no group callback runs.
    void Stop() { m_tweener.Stop(); }
    // Every group jumps to its end values and is removed; no group callback runs.
    void FastForward() { m_tweener.FastForward(); }
    // Forgets every group without stopping its tweens: they keep reporting IsPlaying, so
    // PlayExistingTween skips them until something stops them.
    void Clear() { m_tweener.Clear(); }

    // The first registered tween with a matching id, or none.
    ITween* GetExistingTween(std::string_view tweenId) const;
    // Every registered tween with a matching id, in registration order.
    std::vector<ITween*> GetExistingTweens(std::string_view tweenId) const;

    // The registry, in registration order.
    const Core::OrderedSet<ITween*>& Tweens() const {
        DropGone();
        return m_tweens;
    }

private:
    // Forgets registered tweens that are destroyed or whose target is.
    void DropGone() const;

    TweenPlayer m_tweener;
    mutable Core::OrderedSet<ITween*> m_tweens;
    mutable std::unordered_map<ITween*, std::weak_ptr<void>> m_lives;  // of m_tweens
    std::vector<std::unique_ptr<ITween>> m_owned;
    TweenArena m_made;  // the tweens built by Make (destroyed first, as m_owned's are)
};

}  // namespace Brisolen::Tween
