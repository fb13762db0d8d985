/*
 * Flattens a scene into a list of named texts and numbers, and finds the first point where two
 * such lists disagree. Taking a snapshot walks the object tree twice: one pass collects what
 * playing tweens move, and the next records objects with that set at hand. Draw ranks follow last,
 * because they depend on which siblings were recorded. Comparing pairs objects by key instead of
 * by address, so the two snapshots can come from different worlds, even when the first world is
 * already gone.
 */
#include "RoomSnapshot.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "core/BrisEngine.h"
#include "home/IceController.h"
#include "platform/ElementRect.h"
#include "platform/Graphic.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "tween/ITween.h"
#include "zarlo/components/particles/ZrlCircularParticle.h"
#include "zarlo/components/particles/ZrlParticle.h"
#include "zarlo/components/particles/ZrlParticleController.h"
#include "zarlo/objects/ZrlObject.h"

namespace Nestwick::App {

using Platform::SceneObject;

namespace {

// Which kinds of thing a rule of the table leaves out.
enum class Leave { Object, Motion };

struct Rule {
    Unkept entry;
    Leave leave;
};

// The one table of what a reload does not bring back on purpose. Everything else a child can
// see is compared.
const std::vector<Rule>& Rules() {
    // These entries are descriptions. The leaving out itself happens in Walk::Take, Walk::Record
    // and FirstDifference, so a changed rule has to be changed there as well as here.
    static const std::vector<Rule> rules{
        {{"the parts of a make-believe object that is not saveable",
          "such an object starts as its scene file has it on every visit: only saveable objects are kept"},
         Leave::Object},
        {{"the particles of an effect, and the flakes of a snowfall",
          "each cycle places and fades them anew at random; whether a looping effect runs is compared"},
         Leave::Object},
        {{"place, rotation, scale, colour, alpha and picture of what a tween is moving at that moment",
          "a tween that repeats until stopped is somewhere in its swing, and a room's start tweens play at every "
          "start; which tweens that repeat until stopped play is compared"},
         Leave::Motion},
        {{"all but shown or hidden of what is hidden before and after", "the child sees none of it"}, Leave::Object},
        {{"the engine root", "it belongs to no room; one met in a later scene removes itself"}, Leave::Object},
    };
    return rules;
}

// The nearest make-believe object of obj (itself or an ancestor), or none.
const Brisolen::Zarlo::ZrlObject* OwningObject(const SceneObject* obj) {
    // The search starts at obj itself, so with nested make-believe objects the innermost one gives
    // the key and decides whether obj is saved.
    for (const SceneObject* o = obj; o; o = o->Parent())
        if (const auto* z = o->GetComponent<Brisolen::Zarlo::ZrlObject>()) return z;
    return nullptr;
}

// Looks at obj alone, not its ancestors: Take still descends below a particle and judges its
// children separately.
bool IsParticle(const SceneObject* obj) {
    return obj->GetComponent<Brisolen::Zarlo::ZrlParticle>() ||
           obj->GetComponent<Brisolen::Zarlo::ZrlCircularParticle>() || obj->GetComponent<Tanglepod::Nestwick::Ice>();
}

// A name for obj that does not change when the child moves a make-believe object elsewhere:
// the id of its make-believe object and the path below it, else its scene path.
std::string KeyOf(const SceneObject* obj) {
    const Brisolen::Zarlo::ZrlObject* owner = OwningObject(obj);
    if (!owner) return obj->Path();
    std::string below;
    // Climbing from obj, each name goes in front of those found before. For Handle under Lid in
    // the object with id box7, below grows from "/Handle" to "/Lid/Handle", and the key is
    // "<box7>/Lid/Handle". The make-believe object itself gets just "<box7>".
    for (const SceneObject* o = obj; o && o != owner->Owner(); o = o->Parent()) below = "/" + o->Name() + below;
    return "<" + owner->ObjectId() + ">" + below;
}

// Three decimals for the report only; the comparison works on the unrounded floats.
std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    return buf;
}

// State of one snapshot. Gather has to finish for all roots before Take begins, and a Walk can't
// be reused, since seen would go on numbering from the earlier keys.
struct Walk {
    RoomSnapshot& out;
    std::set<const SceneObject*> swinging;  // moved by a tween playing now
    std::map<std::string, int> seen;        // keys so far, to number repeated ones

    // Collects the object a tween moves, which is asked of the tween and not assumed to be its
    // carrier. Tweens that are stopped or have no target add nothing.
    void Gather(const SceneObject* obj) {
        for (const auto& c : obj->Components())
            if (const auto* tween = dynamic_cast<const Brisolen::Tween::ITween*>(c.get()))
                if (tween->IsPlaying() && tween->MovedObject()) swinging.insert(tween->MovedObject());
        for (std::size_t i = 0; i < obj->ChildCount(); ++i) Gather(obj->Child(i));
    }

    void Take(const SceneObject* obj) {
        const Brisolen::Zarlo::ZrlObject* owner = OwningObject(obj);
        const bool unsaved = owner && !owner->m_isSaveable;
        // Returning here drops the whole subtree. An unsaved object, a particle or an object
        // without a rect is merely not recorded itself: its children are still visited, so a
        // saveable object nested in an unsaved one is kept.
        if (obj->GetComponent<Brisolen::Core::BrisEngine>()) return;
        if (!unsaved && !IsParticle(obj) && obj->GetRect()) Record(obj);
        for (std::size_t i = 0; i < obj->ChildCount(); ++i) Take(obj->Child(i));
    }

    void Record(const SceneObject* obj) {
        SeenObject s;
        s.path = KeyOf(obj);
        // Keeps keys unique within the snapshot. Three objects with the key "<a>/Leaf" become
        // "<a>/Leaf", "<a>/Leaf#1" and "<a>/Leaf#2" in walk order; the count is kept under the
        // plain key.
        if (const int n = seen[s.path]++; n > 0) s.path += "#" + std::to_string(n);
        const Platform::ElementRect* rt = obj->GetRect();
        // Visible takes the ancestors into account, while the "active" field below is the object's
        // own switch. FirstDifference uses the former to decide how much to compare.
        s.visible = obj->ActiveInHierarchy();
        s.fields.emplace_back("active", obj->Active() ? "shown" : "hidden");
        s.fields.emplace_back("parent", obj->Parent() ? KeyOf(obj->Parent()) : std::string());
        // Serves only to match siblings by address inside this snapshot. It must not be followed
        // later, because the world it points into may have been destroyed; the "parent" text is
        // what gets compared.
        s.parent = obj->Parent();
        s.siblingIndex = obj->SiblingIndex();
        s.fields.emplace_back("order", "");  // its rank among the siblings taken, filled in at the end
        // A moving object simply lacks the fields a tween may alter. FirstDifference compares
        // names present on both sides, so a tween playing in just one of the snapshots is enough
        // to leave them out.
        const bool moving = swinging.count(obj) > 0;
        const Platform::Vector2 size = rt->RectSize();
        s.numbers.emplace_back("w", size.x);
        s.numbers.emplace_back("h", size.y);
        if (!moving) {
            const Platform::Vector2 pos = rt->AnchoredPosition();
            s.numbers.emplace_back("x", pos.x);
            s.numbers.emplace_back("y", pos.y);
            s.numbers.emplace_back("rotation", rt->Rotation().z);
            s.numbers.emplace_back("scale.x", rt->Scale().x);
            s.numbers.emplace_back("scale.y", rt->Scale().y);
        }
        if (const auto* g = obj->GetComponent<Platform::Graphic>(); g && !moving) {
            const Platform::Color c = g->GetColor();
            s.numbers.emplace_back("colour.r", c.r);
            s.numbers.emplace_back("colour.g", c.g);
            s.numbers.emplace_back("colour.b", c.b);
            s.numbers.emplace_back("colour.a", c.a);
        }
        if (const auto* group = obj->GetComponent<Platform::OpacityGroup>(); group && !moving)
            s.numbers.emplace_back("alpha", group->alpha);
        if (const auto* img = obj->GetComponent<Platform::Image>(); img && !moving)
            s.fields.emplace_back("sprite", img->GetSprite() ? img->GetSprite()->name : std::string());
        if (const auto* text = obj->GetComponent<Platform::Text>()) s.fields.emplace_back("text", text->GetText());
        // Lists what repeats on this object in component order, for instance "bob,particles" for a
        // tween with the id bob and a looping effect. Tweens that end by themselves are left out.
        std::string loops;
        for (const auto& c : obj->Components()) {
            if (const auto* tween = dynamic_cast<const Brisolen::Tween::ITween*>(c.get());
                tween && tween->IsPlaying() && tween->LoopsForever())
                loops += (loops.empty() ? "" : ",") + tween->TweenId();
            if (const auto* fx = dynamic_cast<const Brisolen::Zarlo::ZrlParticleController*>(c.get());
                fx && fx->IsAnimated() && fx->IsLooping())
                loops += std::string(loops.empty() ? "" : ",") + "particles";
        }
        s.fields.emplace_back("loops", loops);
        out.objects.push_back(std::move(s));
    }
};

// Within what two numbers of a field count as the same.
float Tolerance(const std::string& field) {
    // Places are saved as whole canvas units, cut toward zero.
    if (field == "x" || field == "y") return 1.f;
    // An alpha of 0.5 matches 0.505 but not 0.52.
    return 0.01f;
}

}  // namespace

const std::vector<Unkept>& UnkeptOnPurpose() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<Unkept> table = [] {
        std::vector<Unkept> t;
        for (const Rule& r : Rules()) t.push_back(r.entry);
        return t;
    }();
    return table;
}

RoomSnapshot TakeRoomSnapshot(Platform::ObjectList& scene) {
    RoomSnapshot snap;
    snap.scene = scene.name;
    Walk walk{snap, {}, {}};
    for (const auto& root : scene.Objects()) walk.Gather(root.get());
    for (const auto& root : scene.Objects()) walk.Take(root.get());
    // Draw order as the rank among the siblings taken: what the table leaves out (a thing
    // that starts as its scene has it) does not shift the others.
    for (SeenObject& o : snap.objects) {
        // Counts recorded siblings with a lower index. If indexes 0, 2 and 3 were recorded and 1
        // was left out, the ranks are 0, 1 and 2. Objects without a parent share the null pointer
        // and are ranked together.
        int rank = 0;
        for (const SeenObject& other : snap.objects)
            if (other.parent == o.parent && other.siblingIndex < o.siblingIndex) ++rank;
        for (auto& [name, value] : o.fields)
            if (name == "order") value = std::to_string(rank);
    }
    return snap;
}

std::optional<SnapshotDifference> FirstDifference(const RoomSnapshot& before, const RoomSnapshot& after) {
    // Different scenes end the comparison at once, with an empty path because no single object is
    // to blame.
    if (before.scene != after.scene) return SnapshotDifference{"", "scene", before.scene, after.scene};
    std::map<std::string, const SeenObject*> later;
    for (const SeenObject& o : after.objects) later[o.path] = &o;
    for (const SeenObject& o : before.objects) {
        const auto it = later.find(o.path);
        if (it == later.end()) return SnapshotDifference{o.path, "exists", "yes", "no"};
        const SeenObject& a = *it->second;
        // What stays in the map exists only in the later snapshot. The reference a remains valid
        // after the erase, since it refers to after.objects and not to the map entry.
        later.erase(it);
        // Being visible on one side is enough for a full comparison.
        const bool unseen = !o.visible && !a.visible;  // then only shown or hidden counts
        for (const auto& [name, value] : o.fields) {
            if (unseen && name != "active") continue;
            for (const auto& [otherName, otherValue] : a.fields)
                if (name == otherName && value != otherValue)
                    return SnapshotDifference{o.path, name, value, otherValue};
        }
        if (unseen) continue;
        // The negated test also reports a NaN, for which every comparison is false. An x of 10.9
        // that comes back as 10 differs by 0.9 and passes.
        for (const auto& [name, value] : o.numbers)
            for (const auto& [otherName, otherValue] : a.numbers)
                if (name == otherName && !(std::abs(value - otherValue) <= Tolerance(name)))
                    return SnapshotDifference{o.path, name, Number(value), Number(otherValue)};
    }
    // Reached when all earlier objects matched. An added object counts even if hidden, and the one
    // with the lowest key is reported.
    if (!later.empty()) return SnapshotDifference{later.begin()->first, "exists", "no", "yes"};
    return std::nullopt;
}

}  // namespace Nestwick::App
