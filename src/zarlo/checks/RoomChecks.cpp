/*
 * Checks a room's object trees for wiring that would keep it from working for a child, and returns
 * findings with the object's path, the field and advice. CheckRoom hands the trees to a Checker,
 * which looks at the room's parts and ways out, gathers the collider areas, and then walks the
 * objects component by component. PlayWarnings runs the same checks along with LintRoom, but keeps
 * just the findings marked for the running game. CheckOffCanvas stands apart, because it needs
 * rects that are already placed on a screen of known size.
 */
#include "zarlo/checks/RoomChecks.h"

#include <cmath>
#include <set>

#include "audio/SfxManager.h"
#include "core/BrisEngine.h"
#include "core/SceneStarter.h"
#include "generic/StringExt.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/Resources.h"
#include "scene/Suggest.h"
#include "tween/ITween.h"
#include "zarlo/components/ZrlDraggable.h"
#include "zarlo/components/ZrlNavigatorScene.h"
#include "zarlo/components/ZrlPressable.h"
#include "zarlo/components/ZrlTappable.h"
#include "zarlo/components/ZrlTouchAnswer.h"
#include "zarlo/controllers/ZrlCollider.h"
#include "zarlo/controllers/ZrlGameController.h"
#include "zarlo/objects/Constants.h"
#include "zarlo/objects/EventRecordCollector.h"
#include "zarlo/objects/IComponent.h"
#include "zarlo/objects/ZrlActivator.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

namespace {

// Gathers the T components of all roots into one list, root by root. The pointers are borrowed
// from the trees.
template <class T>
std::vector<T*> AllOf(const std::vector<Platform::SceneObject*>& roots) {
    std::vector<T*> out;
    for (Platform::SceneObject* r : roots)
        for (T* c : r->GetComponentsInDescendants<T>(true)) out.push_back(c);
    return out;
}

// The search starts at go itself, so a ZrlObject beside the component is enough.
bool HasZrlObjectAbove(const Platform::SceneObject* go) {
    for (; go; go = go->Parent())
        if (go->GetComponent<ZrlObject>()) return true;
    return false;
}

// Something on or below the object takes the pointer.
bool CatchesTouches(const Platform::SceneObject* go) {
    for (Platform::Graphic* g : go->GetComponentsInDescendants<Platform::Graphic>(true))
        if (g->catchesTouches) return true;
    return false;
}

// The object answers with something the child sees: it moves (a drag, a tween of its own),
// shows or hides things (an activator), or raises an event for the rest of the room (whether
// anyone takes it is the wiring check's business).
bool AnswersVisibly(const Platform::SceneObject* go, const Platform::Component& touched,
                    const EventRecordCollector& records) {
    // A sender without an event id does not count as an answer.
    for (const FoundSender& s : records.senders)
        if (!s.record.m_eventId.empty()) return true;
    // A draggable passes by its type alone. Tweens count on the object or below it, an activator
    // only on the object itself.
    return dynamic_cast<const ZrlDraggable*>(&touched) ||
           !go->GetComponentsInDescendants<Tween::ITween>(true).empty() || go->GetComponent<ZrlActivator>();
}

// Something on the object answers the moment a finger lands, before a drag is recognised.
bool AnswersPress(const Platform::SceneObject* go) {
    // A touch answer with neither a sound nor a lift shows nothing, so the pressable is still
    // asked.
    if (const auto* a = go->GetComponent<ZrlTouchAnswer>(); a && (!a->m_pressSfx.m_sfxName.empty() || a->m_lift != 0.f))
        return true;
    const auto* p = go->GetComponent<ZrlPressable>();
    return p && p->m_hasStartPressEv;
}

// The size in canvas units of what takes the object's touches: the object's own rectangle
// when it catches them itself, else the largest touch-catching element below it; each scaled
// by the scales between it and the canvas. Zero when nothing catches touches or a size is
// only known once laid out.
Platform::Vector2 TouchTargetSize(const Platform::SceneObject* go) {
    auto scaled = [](const Platform::SceneObject* o) {
        Platform::Vector2 s = o->GetRect()->Size();
        // With differing anchors the rect stretches with its parent, so its size is unknown before
        // layout and counts as zero.
        if (o->GetRect()->AnchorMin() != o->GetRect()->AnchorMax()) return Platform::Vector2{0.f, 0.f};
        // Multiplies by the object's own scale and those above it, but not by that of the topmost
        // object, which has no parent. Absolute values keep a mirrored element's size positive:
        // 200 x 100 with a scale of (-0.5, 1) counts as 100 x 100.
        for (const Platform::SceneObject* p = o; p && p->Parent(); p = p->Parent()) {
            const Platform::Vector3 k = p->GetRect()->Scale();
            s = {s.x * std::abs(k.x), s.y * std::abs(k.y)};
        }
        return s;
    };
    // The object's own graphic decides even when a larger one lies below it, or when its size
    // comes out as zero.
    for (const Platform::Graphic* g : go->GetComponents<Platform::Graphic>())
        if (g->catchesTouches) return scaled(go);
    Platform::Vector2 best{0.f, 0.f};
    for (const Platform::Graphic* g : go->GetComponentsInDescendants<Platform::Graphic>(true)) {
        if (!g->catchesTouches) continue;
        const Platform::Vector2 s = scaled(g->Owner());
        // Largest means area: 100 x 40 (4000) beats 60 x 60 (3600), and its short side of 40 is
        // then the one judged. Among equals the first stays, and a stretched element, being zero,
        // cannot win.
        if (s.x * s.y > best.x * best.y) best = s;
    }
    return best;
}

// A tween on the object or above it may bring it into view (a scarf that slides in).
bool MayMoveIn(const Platform::SceneObject* go) {
    // Looks at go and upwards; a tween on a child moves the child alone and does not count.
    for (; go; go = go->Parent())
        if (go->GetComponent<Tween::ITween>()) return true;
    return false;
}

// One run of the room checks. It keeps references to the caller's roots and options, which must
// outlive it, and collects the findings in m_findings.
class Checker {
public:
    Checker(const std::vector<Platform::SceneObject*>& roots, const RoomCheckOptions& options)
        : m_roots(roots), m_options(options) {}

    // To be called once per Checker, as the findings are moved out at the end. CollectAreas must
    // come before Walk: the triggers are compared with m_areaIds, and a trigger may name an area
    // of a collider that the walk reaches later.
    std::vector<RoomLintFinding> Run() {
        if (!IsRoom(m_roots, m_options.listed)) return {};
        CheckParts();
        CheckWaysOut();
        CollectAreas();
        for (Platform::SceneObject* r : m_roots) Walk(r);
        return std::move(m_findings);
    }

private:
    // A null go means that the finding concerns the room as a whole, and its path is then "/".
    void Error(const Platform::SceneObject* go, std::string where, std::string message) {
        m_findings.push_back({true, go ? go->Path() : "/", std::move(where), std::move(message)});
    }
    // An error that the game also tells as the room starts.
    void PlayError(const Platform::SceneObject* go, std::string where, std::string message) {
        // The last value sets the mark that PlayWarnings filters by.
        m_findings.push_back({true, go ? go->Path() : "/", std::move(where), std::move(message), true});
    }
    void Warning(const Platform::SceneObject* go, std::string where, std::string message) {
        m_findings.push_back({false, go ? go->Path() : "/", std::move(where), std::move(message)});
    }

    // The engine root, a scene starter naming the game controller, the game controller with
    // its screen id and main screen.
    void CheckParts() {
        if (AllOf<Core::BrisEngine>(m_roots).empty())
            Error(nullptr, "",
                  "the room has no engine root; add {\"prefab\": \"prefabs/systems/engine\"} as its first object");
        const std::vector<ZrlGameController*> controllers = AllOf<ZrlGameController>(m_roots);
        if (controllers.empty())
            Error(nullptr, "",
                  "the room has no ZrlGameController; add an object with {\"type\": \"ZrlGameController\", "
                  "\"m_screenId\": ..., "
                  "\"m_mainScreen\": ...}");
        // Each controller is judged by itself, so a room with two can get these findings twice.
        for (ZrlGameController* gc : controllers) {
            if (gc->m_screenId.empty())
                Error(gc->Owner(), "ZrlGameController.m_screenId",
                      "is empty; give the room's name, unique in the game");
            if (!gc->m_mainScreen)
                Error(gc->Owner(), "ZrlGameController.m_mainScreen",
                      "is not set; point it at the object under which the room's objects lie");
        }
        const std::vector<Core::SceneStarter*> starters = AllOf<Core::SceneStarter>(m_roots);
        if (starters.empty()) {
            Error(nullptr, "",
                  "the room has no SceneStarter; add an object with {\"type\": \"SceneStarter\", "
                  "\"m_sceneControllerObjs\": "
                  "[\"@/path/to/GameController\"]}");
            // Without a starter no controller can be named, and the loop below would only repeat
            // that for each one.
            return;
        }
        // It is enough that one starter lists the controller's object; the objects are compared by
        // identity, not by name or path.
        for (ZrlGameController* gc : controllers) {
            bool named = false;
            for (Core::SceneStarter* s : starters)
                for (Platform::SceneObject* o : s->m_sceneControllerObjs) named = named || o == gc->Owner();
            if (!named)
                Error(gc->Owner(), "ZrlGameController",
                      "no SceneStarter names this object in m_sceneControllerObjs, so the room never starts; add \"@" +
                          gc->Owner()->Path() + "\" there");
        }
    }

    // Fills m_areaIds with both the designed areas and the runtime ones, so a trigger may name
    // either kind. Areas that share an id appear once.
    void CollectAreas() {
        for (ZrlCollider* c : AllOf<ZrlCollider>(m_roots)) {
            for (const ColliderData& a : c->m_colliders) m_areaIds.insert(a.m_id);
            for (const RuntimeColliderData& a : c->m_runtimeColliders) m_areaIds.insert(a.m_id);
        }
    }

    // The area's id is the text and the trigger's id the pattern, compared in the way the trigger
    // chose. In a room without areas this is false for any id.
    bool SomeAreaMatches(const std::string& id, ComparisonType how) const {
        for (const std::string& a : m_areaIds)
            if (StringExt::Matches(a, id, how)) return true;
        return false;
    }

    // An object's components come before its children, so the findings follow the tree from the
    // top down.
    void Walk(Platform::SceneObject* go) {
        for (const auto& c : go->Components()) Check(go, *c);
        for (const auto& child : go->Children()) Walk(child.get());
    }

    // Goes from the basic to the particular: a component that never runs, or a touchable one that
    // cannot be touched, gets that one error and none of the advice about answers and size that
    // would follow from it.
    void Check(Platform::SceneObject* go, Platform::Component& c) {
        const std::string type = c.TypeName();
        // Other components, such as plain graphics, are not judged here.
        if (!dynamic_cast<IComponent*>(&c)) return;
        if (!dynamic_cast<ZrlObject*>(&c) && !HasZrlObjectAbove(go)) {
            Error(go, type,
                  "has no ZrlObject on its object or above it, so it never runs; add {\"type\": \"ZrlObject\"}");
            return;  // what follows would only repeat it
        }
        if (auto* collider = dynamic_cast<ZrlCollider*>(&c)) CheckTriggers(go, *collider);
        // Holds the sounds and events of this one component, so a sound on a neighbouring
        // component of the object does not count as its answer.
        EventRecordCollector records;
        records.Collect(c);
        // hasSound may be left unset; the sound names then go unchecked.
        if (m_options.hasSound) CheckSounds(go, type, records.sounds);

        const bool touchable =
            dynamic_cast<ZrlDraggable*>(&c) || dynamic_cast<ZrlTappable*>(&c) || dynamic_cast<ZrlPressable*>(&c);
        if (!touchable) return;
        if (!CatchesTouches(go)) {
            Error(go, type,
                  "nothing on this object catches touches, so it can never be touched; give it an Image "
                  "(catchesTouches true)");
            return;
        }
        // At most one of the two warnings is given. A draggable passes AnswersVisibly by its type,
        // so the first is meant for taps and presses and the second for drags that stay still
        // until the finger moves.
        if (records.sounds.empty() && !AnswersVisibly(go, c, records))
            Warning(go, type,
                    "answers a touch with no sound and no motion; add a sound to it or a tween to the object");
        else if (dynamic_cast<ZrlDraggable*>(&c) && !AnswersPress(go))
            Warning(go, type,
                    "answers a press with nothing until the finger moves; add {\"type\": \"ZrlTouchAnswer\", "
                    "\"m_pressSfx\": "
                    "{\"m_sfxName\": ...}} to the object");
        // insert reports true only the first time, so an object that can be both tapped and
        // dragged gets one size warning, under the type that is met first.
        if (m_measured.insert(go).second) CheckTouchSize(go, type);
    }

    // A child's finger needs a target of at least kMinTouchSide canvas units each way.
    void CheckTouchSize(Platform::SceneObject* go, const std::string& type) {
        const Platform::Vector2 s = TouchTargetSize(go);
        constexpr float kMinTouchSide = Constants::MinTouchSide;
        // A zero side means an unknown size and brings no warning. Both sides must reach the
        // minimum, so a long thin strip is warned about however large its area.
        if (s.x <= 0.f || s.y <= 0.f || (s.x >= kMinTouchSide && s.y >= kMinTouchSide)) return;
        Warning(go, type,
                "can be touched over " + std::to_string(static_cast<int>(std::lround(s.x))) + " x " +
                    std::to_string(static_cast<int>(std::lround(s.y))) + " canvas units, less than " +
                    std::to_string(static_cast<int>(kMinTouchSide)) + " x " +
                    std::to_string(static_cast<int>(kMinTouchSide)) +
                    " for a child's finger; make it larger or give it a larger touch area (a touch-catching Image)");
    }

    // The room's ways out lie in the game controller's button layer, where nothing dropped can
    // cover them; only rooms with something to drag are asked.
    void CheckWaysOut() {
        // With nothing to drag, nothing can be dropped over a button, so such rooms are left
        // alone.
        if (AllOf<ZrlDraggable>(m_roots).empty()) return;
        for (ZrlGameController* gc : AllOf<ZrlGameController>(m_roots))
            for (ZrlNavigatorScene* door : AllOf<ZrlNavigatorScene>(m_roots)) {
                bool inLayer = false;
                // Climbs from the door's own object, so a door on the layer object itself counts
                // as inside. Without a button layer the loop does not run, inLayer stays false,
                // and each door gets the message that the layer is not set.
                for (const Platform::SceneObject* o = door->Platform::Component::Owner();
                     o && gc->m_buttonLayer && !inLayer; o = o->Parent())
                    inLayer = o == gc->m_buttonLayer->Owner();
                if (!inLayer)
                    Warning(door->Platform::Component::Owner(), "ZrlNavigatorScene",
                            gc->m_buttonLayer
                                ? "a way out of the room lies outside ZrlGameController.m_buttonLayer, so a thing "
                                  "dropped on it covers it; move it into the button layer"
                                : "a way out of a room with things to drag, and ZrlGameController.m_buttonLayer is "
                                  "not set: a thing dropped on it covers it; put the room's buttons in an element "
                                  "under the object root and name it there");
            }
    }

    // Needs m_areaIds filled. An empty id is skipped, and each trigger's two ids are tested
    // separately, so one trigger can give two errors. The index in the field name counts from 0:
    // the first trigger is m_collisionTriggers[0].
    void CheckTriggers(Platform::SceneObject* go, ZrlCollider& collider) {
        for (std::size_t i = 0; i < collider.m_collisionTriggers.size(); ++i) {
            const CollisionData& t = collider.m_collisionTriggers[i];
            const std::string at = "ZrlCollider.m_collisionTriggers[" + std::to_string(i) + "]";
            if (!t.m_colliderId.empty() && !SomeAreaMatches(t.m_colliderId, t.m_comparisonCollider))
                PlayError(go, at + ".m_colliderId",
                          "no collider of the room has an area \"" + t.m_colliderId + "\"" + AreaHint());
            if (!t.m_otherColliderId.empty() && !SomeAreaMatches(t.m_otherColliderId, t.m_comparisonOther))
                PlayError(go, at + ".m_otherColliderId",
                          "no collider of the room has an area \"" + t.m_otherColliderId + "\"" + AreaHint());
        }
    }

    // The set keeps the ids sorted and single, so areas cup, bowl and cup are listed as "bowl",
    // "cup".
    std::string AreaHint() const {
        if (m_areaIds.empty()) return "; the room has no collider areas";
        std::string list;
        for (const std::string& a : m_areaIds) list += (list.empty() ? "" : ", ") + ("\"" + a + "\"");
        return "; the room's areas are " + list;
    }

    void CheckSounds(Platform::SceneObject* go, const std::string& type, const std::vector<FoundSound>& sounds) {
        // Looked up once, as one folder serves all the sounds of the component.
        const std::string folder = SoundFolder();
        for (const FoundSound& s : sounds)
            if (!m_options.hasSound(folder, s.name))
                PlayError(go, type + "." + s.field,
                          "no sound \"" + s.name + "\" in \"" + folder + "\" of the content folders" +
                              (m_options.soundNames ? Scene::DidYouMean(s.name, m_options.soundNames(folder))
                                                    : std::string()));
    }

    // The folder the room's sound manager reads (the engine prefab's), else "sounds".
    std::string SoundFolder() const {
        // The first manager with a path wins; one with an empty path is passed over, not taken as
        // the default.
        for (Audio::SfxManager* m : AllOf<Audio::SfxManager>(m_roots))
            if (!m->m_path.empty()) return m->m_path;
        return "sounds";
    }

    const std::vector<Platform::SceneObject*>& m_roots;
    const RoomCheckOptions& m_options;
    std::set<std::string> m_areaIds;
    std::set<const Platform::SceneObject*> m_measured;  // objects whose touch size was checked
    std::vector<RoomLintFinding> m_findings;
};

}  // namespace

// A ZrlObject is required, plus one sign of a whole room: the caller's listing or any one of the
// three room parts. A lone piece with a ZrlObject is therefore not blamed for lacking an engine,
// while a room that has just a starter is still told what else it needs.
bool IsRoom(const std::vector<Platform::SceneObject*>& roots, bool listed) {
    if (AllOf<ZrlObject>(roots).empty()) return false;  // a menu or a plain screen
    return listed || !AllOf<Core::BrisEngine>(roots).empty() || !AllOf<ZrlGameController>(roots).empty() ||
           !AllOf<Core::SceneStarter>(roots).empty();
}

std::vector<RoomLintFinding> CheckRoom(const std::vector<Platform::SceneObject*>& roots,
                                       const RoomCheckOptions& options) {
    return Checker(roots, options).Run();
}

// Runs both sets of checks on the loaded objects, with sounds looked up in the real content
// folders, and keeps only what is marked as a play warning.
std::vector<RoomLintFinding> PlayWarnings(const std::vector<Platform::SceneObject*>& roots) {
    RoomCheckOptions options;
    // Makes the objects count as a room even if the engine, controller and starter are all absent.
    options.listed = true;
    options.hasSound = [](const std::string& folder, const std::string& clip) {
        return !Platform::Resources::Get().FindFile(folder + "/" + clip, {".wav", ".ogg"}).empty();
    };
    options.soundNames = [](const std::string& folder) {
        std::vector<std::string> names = Platform::Resources::Get().ListFolder(folder, {".wav", ".ogg"});
        // Takes off the folder and its slash, 7 characters for "sounds", so "sounds/pop" becomes
        // "pop" and can be compared with the names that designers write.
        for (std::string& n : names) n.erase(0, folder.size() + 1);
        return names;
    };
    std::vector<RoomLintFinding> found = LintRoom(roots);
    for (RoomLintFinding& f : CheckRoom(roots, options)) found.push_back(std::move(f));
    // Filters last, so findings from LintRoom and from CheckRoom pass the same test and keep their
    // order.
    std::erase_if(found, [](const RoomLintFinding& f) { return !f.playWarning; });
    return found;
}

// Needs rects whose world corners are already valid for screenSize, which is why it is no part of
// CheckRoom.
std::vector<RoomLintFinding> CheckOffCanvas(const std::vector<Platform::SceneObject*>& roots,
                                            Platform::Vector2 screenSize) {
    std::vector<RoomLintFinding> out;
    for (ZrlObject* obj : AllOf<ZrlObject>(roots)) {
        Platform::SceneObject* go = obj->Platform::Component::Owner();
        // Passes over objects that are inactive, whose rect has no root, or that a tween may bring
        // into view.
        if (!go->ActiveInHierarchy() || !go->GetRect()->Root() || MayMoveIn(go)) continue;
        Platform::Vector2 c[4];
        go->GetRect()->WorldCorners(c);
        // The smallest upright box around the four corners, so a turned or mirrored rect is
        // measured correctly too.
        float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
        for (const Platform::Vector2& p : c) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        // Reported only when the box is strictly past one edge: at a width of 1000, a box starting
        // at x 1000 is let through and one starting at 1001 is not.
        if (maxX < 0.f || maxY < 0.f || minX > screenSize.x || minY > screenSize.y)
            out.push_back(
                {false, go->Path(), "rect",
                 "lies wholly outside the canvas, so the child can neither see nor touch it; bring its position "
                 "inside the canvas"});
    }
    return out;
}

}  // namespace Brisolen::Zarlo
