/*
 * Copies fields by running the same field list twice: Recorder appends the source's values to a
 * tape, and Player reads them back into the target in the same order. CloneTree uses this on a
 * whole subtree. It first builds all objects and components, then copies the fields, so that a
 * reference can be pointed at a copy wherever it lies in the tree. The active flags are set at the
 * end.
 */
#include "platform/CopyFields.h"

#include <cassert>
#include <memory>
#include <unordered_map>

#include "platform/ElementRect.h"
#include "platform/SceneObject.h"

namespace Platform {

namespace {

// Only the order identifies a value, as names are ignored. The references are not const, but
// nothing is written through them.
class Recorder final : public FieldVisitor {
public:
    explicit Recorder(FieldTape& t) : m_t(t) {}
    void Visit(const char*, bool& v) override { m_t.values.emplace_back(v); }
    void Visit(const char*, int& v) override { m_t.values.emplace_back(v); }
    void Visit(const char*, float& v) override { m_t.values.emplace_back(v); }
    void Visit(const char*, double& v) override { m_t.values.emplace_back(v); }
    void Visit(const char*, std::string& v) override { m_t.values.emplace_back(v); }
    void Visit(const char*, Vector2& v) override { m_t.values.emplace_back(v); }
    void Visit(const char*, Vector3& v) override { m_t.values.emplace_back(v); }
    void Visit(const char*, Color& v) override { m_t.values.emplace_back(v); }
    void Visit(const char*, Sprite*& v) override { m_t.values.emplace_back(v); }
    void Visit(const char*, AudioClip*& v) override { m_t.values.emplace_back(v); }
    void VisitEnum(const char*, int& v, const EnumInfo&) override { m_t.values.emplace_back(v); }
    void VisitRef(const char*, RefAccess& r) override { m_t.values.emplace_back(r.GetObject()); }
    std::size_t BeginList(const char*, std::size_t n) override {
        // The length goes on the tape ahead of the elements, where Player::BeginList expects it.
        m_t.values.emplace_back(n);
        return n;
    }

private:
    FieldTape& m_t;
};

// Has to be run over the same sequence of field types as was recorded. The cursor starts at 0 and
// only moves forward, so each playback needs a new Player, which FieldTape::Play makes.
class Player final : public FieldVisitor {
public:
    Player(FieldTape& t, const FieldTape::Remap& remap) : m_t(t), m_remap(remap) {}
    template <class T>
    T Next() {
        assert(m_at < m_t.values.size() && "field tape played past its end (types differ?)");
        // Hands out a copy, leaving the tape intact. A value of another type than the one asked
        // for makes std::get throw.
        return std::get<T>(m_t.values[m_at++]);
    }
    void Visit(const char*, bool& v) override { v = Next<bool>(); }
    void Visit(const char*, int& v) override { v = Next<int>(); }
    void Visit(const char*, float& v) override { v = Next<float>(); }
    void Visit(const char*, double& v) override { v = Next<double>(); }
    void Visit(const char*, std::string& v) override { v = Next<std::string>(); }
    void Visit(const char*, Vector2& v) override { v = Next<Vector2>(); }
    void Visit(const char*, Vector3& v) override { v = Next<Vector3>(); }
    void Visit(const char*, Color& v) override { v = Next<Color>(); }
    void Visit(const char*, Sprite*& v) override { v = Next<Sprite*>(); }
    void Visit(const char*, AudioClip*& v) override { v = Next<AudioClip*>(); }
    void VisitEnum(const char*, int& v, const EnumInfo&) override { v = Next<int>(); }
    void VisitRef(const char*, RefAccess& r) override {
        SceneObject* o = Next<SceneObject*>();
        // An empty remap function leaves the reference as it was recorded.
        r.Set(m_remap ? m_remap(o) : o);
    }
    // Answers with the source's length and ignores the target's own.
    std::size_t BeginList(const char*, std::size_t) override { return Next<std::size_t>(); }

private:
    FieldTape& m_t;
    // Held by reference, as the tape is, so both must outlive the player.
    const FieldTape::Remap& m_remap;
    std::size_t m_at = 0;
};

// Walks the tree parent first, noting which copy belongs to which source object and pairing up
// their components. No designer fields are copied yet.
void BuildStructure(const SceneObject& src, SceneObject& dst, std::unordered_map<const SceneObject*, SceneObject*>& map,
                    std::vector<std::pair<Component*, Component*>>& pairs) {
    map[&src] = &dst;
    dst.SetName(src.Name());
    const auto& comps = src.Components();
    // The first component is the element rect, which the new object already has. It is paired with
    // the existing one, and the loop below starts at 1.
    pairs.emplace_back(comps[0].get(), dst.GetRect());
    for (std::size_t i = 1; i < comps.size(); ++i) {
        std::unique_ptr<Component> c = comps[i]->NewInstance();
        assert(c && "component type cannot be copied: missing BRISOLEN_COMPONENT");
        c->enabled = comps[i]->enabled;
        // Taken before the move, which leaves the unique_ptr empty.
        Component* raw = c.get();
        // Attach without waking: the copy is not in the world yet.
        dst.AddComponent(std::move(c));
        pairs.emplace_back(comps[i].get(), raw);
    }
    for (std::size_t i = 0; i < src.ChildCount(); ++i) {
        SceneObject* raw = dst.AddChild(std::make_unique<SceneObject>());
        BuildStructure(*src.Child(i), *raw, map, pairs);
    }
}

}  // namespace

std::unique_ptr<FieldVisitor> NewTapeRecorder(FieldTape& tape) { return std::make_unique<Recorder>(tape); }
std::unique_ptr<FieldVisitor> NewTapePlayer(FieldTape& tape, const FieldTape::Remap& remap) {
    return std::make_unique<Player>(tape, remap);
}

std::unique_ptr<SceneObject> CloneTree(const SceneObject& source) {
    // Built inside a template list so nothing wakes while the copy is incomplete.
    ObjectList holder(ObjectList::Kind::Templates);
    SceneObject* root = holder.Add(std::make_unique<SceneObject>());
    std::unordered_map<const SceneObject*, SceneObject*> map;
    std::vector<std::pair<Component*, Component*>> pairs;
    BuildStructure(source, *root, map, pairs);
    // For a source A with child B, a reference to B becomes one to B's copy, while one to an
    // object outside A, or to nothing, stays as it is. The map is captured by reference and must
    // be complete before the first playback.
    const FieldTape::Remap remap = [&map](SceneObject* o) -> SceneObject* {
        auto it = map.find(o);
        return it == map.end() ? o : it->second;
    };
    // One tape serves all pairs, since Record clears it first.
    FieldTape tape;
    for (auto& pair : pairs) {
        Component* from = pair.first;
        Component* to = pair.second;
        tape.Record([from](FieldVisitor& v) { from->VisitFields(v); });
        tape.Play([to](FieldVisitor& v) { to->VisitFields(v); }, remap);
    }
    // active last: SetActive on a template does not wake anything.
    for (auto& [src, dst] : map) dst->SetActive(src->Active());
    // Moves the finished tree out of the holder, which is destroyed on return.
    return holder.Take(root);
}

}  // namespace Platform
