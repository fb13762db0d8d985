#pragma once
// The key strings of saved records. Keys marked "+ id" are followed directly by the writing
// component's ComponentId ("active" + "3" is "active3").
#include <string>

namespace Brisolen::Zarlo {

struct SaveKeys {
    // Ids of the global records and of the in-memory scratch record.
    inline static const std::string Record{"rec"};
    inline static const std::string ProcessedRecord{"processed_rec"};
    inline static const std::string Temp{"temporary"};

    // Whole-number anchored position of the object, in decimal.
    inline static const std::string PosX{"x"};
    inline static const std::string PosY{"y"};
    // + id: "1" (on) or "0" (off).
    inline static const std::string IsActive{"active"};
    // + id + "." + slot: "1" (shown) or "0" (hidden), what an activator last did to one of its
    // targets; the slot is the index of the first visibility record naming that target.
    inline static const std::string Shown{"shown"};
    // Parent object id, or empty.
    inline static const std::string Parent{"parent"};
    // Place among the siblings of its element that keep theirs (plain elements and saveable
    // objects; 0 is drawn first, at the back), as saved.
    // Older saves have no such pair: the scene's order stands.
    inline static const std::string SiblingOrder{"order"};
    // "1": held directly by the room's root for dragged things (MainRoot), with no parent
    // object; taken out of a plain element it started in. Older saves have no such pair.
    inline static const std::string AtRoot{"at_root"};
    inline static const std::string ColliderArea{"collider_area"};
    // "1": swallowed by a destroyer with nothing to bring it back; it stays gone. Older saves
    // have no such pair.
    inline static const std::string Destroyed{"destroyed"};
    inline static const std::string StickToOther{"stick_to_other"};
    // + id, each.
    inline static const std::string ArrayableKey{"array_key"};
    inline static const std::string ArrayableValue{"array_value"};
    inline static const std::string ArrayableSelectKey{"select_key"};
    inline static const std::string LastPlayedTween{"last_tween"};
    // + id: one pair per released item.
    inline static const std::string PoolableRelease{"pool_release"};
    inline static const std::string TappableIndex{"tap_idx"};
    // + id: a counter's count, in decimal.
    inline static const std::string CounterValue{"count"};
    // + id: what the child made. One pair per shown copy (its picture id, oldest first).
    inline static const std::string CloneableShown{"clone_shown"};
    // + id: the shown dots of a canvas, "x,y,RRGGBBAA" each (position in the canvas area,
    // whole units), joined by ';', in pool order; and the next dot to use.
    inline static const std::string CanvasDots{"canvas_dots"};
    inline static const std::string CanvasIndex{"canvas_idx"};
    // + id: the stamps, "x,y" each (position in the stamp area, whole units), joined by ';'.
    inline static const std::string RendererStamps{"render_stamps"};
    // + id: "1" while a looping particle effect runs, "0" once it is stopped.
    inline static const std::string ParticlesOn{"particles_on"};
    // + id: "1" while a snowfall runs, "0" once it is stopped.
    inline static const std::string IceFalling{"ice_falling"};
};

}  // namespace Brisolen::Zarlo
