/*
 * Gathers the make-believe objects and event records of the given trees in one depth-first walk,
 * then compares senders with receivers pair by pair and reports those left without a partner. The
 * walk has to cover the whole set of roots before the comparing starts, since a partner or a
 * collider may sit in a later root. Records point to their object by index, which stays valid
 * while the object list grows. The result is moved out at the end, so a linter serves one run.
 * Findings about tweens come from a separate pass and are appended last.
 */
#include "zarlo/checks/RoomLint.h"

#include <set>
#include <unordered_map>

#include "generic/ComparisonType.h"
#include "generic/StringExt.h"
#include "zarlo/checks/DestroyerLint.h"
#include "zarlo/checks/IDataCheck.h"
#include "zarlo/components/ZrlDraggable.h"
#include "zarlo/components/ZrlStickable.h"
#include "zarlo/controllers/ZrlCollider.h"
#include "zarlo/objects/EventRecordCollector.h"
#include "zarlo/objects/IComponent.h"
#include "zarlo/objects/IRaisedEvents.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

namespace {

constexpr int kNoObject = -1;

struct LintObject {
    Platform::SceneObject* go;
    int parent;                // index of the enclosing object, or kNoObject
    bool leftOut;              // a duplicate id: the room does not take it
    bool hasCollider = false;  // can be the other party of a collision
    bool dropped = false;      // has a drag behaviour: can be the dropped party
    // The empty string stands for no stickable; with several, the first one met in the walk is
    // kept.
    std::string stickAt{};     // path of a stickable on the object, if any
};

struct Record {
    int object;
    std::string path;
    std::string where;
};

struct SenderAt : Record {
    BaseSenderEv ev;
    // A collider's trigger: also handed straight to the other party of a collision, any
    // object with a collider, as Internal.
    bool toOtherParty = false;
};

struct ReceiverAt : Record {
    BaseReceiverEv ev;
};

class Linter {
public:
    // owner is the nearest enclosing object, handed down unchanged through plain elements, so a
    // behaviour on a picture inside a cup counts as the cup's. A duplicate still becomes the owner
    // below it: its own records are skipped, while a nested object with a fresh id is collected as
    // usual.
    void Walk(Platform::SceneObject* go, int owner) {
        if (go->GetComponent<ZrlObject>()) {
            const int index = static_cast<int>(m_objects.size());
            // Ids are compared as saved records are found: without regard to letter case.
            auto [it, fresh] = m_ids.emplace(StringExt::FoldCase(go->Name()), go);
            // A duplicate gets a slot too, because index was taken from the size before this push
            // and nested objects use it as their parent.
            m_objects.push_back({go, owner, !fresh});
            if (!fresh) {
                // A failed emplace leaves the earlier entry in place, so it->second is the first
                // object that took the id.
                const std::string& other = it->second->Name();
                m_findings.push_back(
                    {true, go->Path(), "",
                     "object id \"" + go->Name() + "\" is already used by " + it->second->Path() +
                         (other != go->Name() ? " (as \"" + other + "\": letter case does not count)" : "")});
            }
            owner = index;
        }
        if (owner != kNoObject && !Object(owner).leftOut) Collect(go, owner);
        for (const auto& child : go->Children()) Walk(child.get(), owner);
    }

    // Receivers go before senders because their pass fills m_explained, which the sender pass
    // reads. Duplicate ids are already in m_findings from the walk, which puts them in front.
    std::vector<RoomLintFinding> Finish() {
        for (const ReceiverAt& r : m_receivers) {
            bool reached = false;
            for (const SenderAt& s : m_senders)
                if (Reaches(s, r)) {
                    reached = true;
                    break;
                }
            if (reached) continue;
            std::string text = "no sender in the room raises " + Expected(r.ev);
            const std::size_t other = OtherScope(r);
            if (other < m_senders.size()) {
                // One mistake: the sender is not also told that nobody receives it.
                const SenderAt& s = m_senders[other];
                const char* name = ScopeName(ScopeOf(s.object, r.object));
                text += std::string("; it comes as ") + name + " from " + s.path + ": set m_type to \"" + name + "\"";
                m_explained.insert(other);
            }
            // The last value marks a play warning: true just when a sender was found in another
            // scope. Without one the event may still come from code, so the finding stays a matter
            // for the designer.
            m_findings.push_back({false, r.path, r.where, std::move(text), other < m_senders.size()});
        }
        for (std::size_t i = 0; i < m_senders.size(); ++i) {
            const SenderAt& s = m_senders[i];
            if (m_explained.count(i)) continue;
            bool taken = false;
            for (const ReceiverAt& r : m_receivers)
                if (Reaches(s, r)) {
                    taken = true;
                    break;
                }
            if (!taken)
                m_findings.push_back(
                    {false, s.path, s.where, "nobody in the room receives \"" + s.ev.m_eventId + "\""});
        }
        // This waits until the walk is over, since the drag behaviour may be collected after the
        // stickable, or from another element of the same object.
        for (const LintObject& o : m_objects)
            if (!o.stickAt.empty() && !o.dropped && !o.leftOut)
                m_dataFindings.push_back({false, o.stickAt, "ZrlStickable.m_stickEvs",
                                          "the object is never dropped (no ZrlDraggable), so its stick rules act for "
                                          "whatever is dropped on it; put them on the object that is dropped"});
        for (RoomLintFinding& f : m_dataFindings) m_findings.push_back(std::move(f));
        return std::move(m_findings);
    }

private:
    void Collect(Platform::SceneObject* go, int owner) {
        for (const auto& c : go->Components()) {
            if (!dynamic_cast<IComponent*>(c.get())) continue;
            EventRecordCollector found;
            found.Collect(*c);
            const std::string type = c->TypeName();
            if (auto* check = dynamic_cast<const IDataCheck*>(c.get())) {
                std::vector<DataProblem> problems;
                check->CheckData(problems);
                // A problem without a field is placed at the component as a whole, and a fix, if
                // given, follows the problem after a semicolon.
                for (DataProblem& p : problems)
                    m_dataFindings.push_back({false, go->Path(), p.field.empty() ? type : type + "." + p.field,
                                              p.fix.empty() ? p.problem : p.problem + "; " + p.fix});
            }
            if (dynamic_cast<ZrlDraggable*>(c.get())) Object(owner).dropped = true;
            if (dynamic_cast<ZrlStickable*>(c.get()) && Object(owner).stickAt.empty())
                Object(owner).stickAt = go->Path();
            const bool collider = dynamic_cast<ZrlCollider*>(c.get()) != nullptr;
            if (collider) Object(owner).hasCollider = true;
            // A component that lists its raised events itself has that list replace the sender
            // records found in its fields. Its receiver records stay as collected.
            if (auto* raised = dynamic_cast<const IRaisedEvents*>(c.get())) {
                std::vector<RaisedEvent> events;
                raised->ListRaisedEvents(events);
                found.senders.clear();
                for (RaisedEvent& e : events) found.senders.push_back({std::move(e.field), std::move(e.ev)});
            }
            for (auto& s : found.senders)
                if (s.record.IsSendable())
                    m_senders.push_back({{owner, go->Path(), type + "." + s.field}, s.record, collider});
            // An empty id is kept under the other comparisons: NotEqual with an empty id, for one,
            // is still a set expectation.
            for (auto& r : found.receivers)
                if (!r.record.m_eventId.empty() || r.record.m_compareEvType != ComparisonType::Match)
                    m_receivers.push_back({{owner, go->Path(), type + "." + r.field}, r.record});
        }
    }

    // For a receiver no sender reaches: the first sender that would reach it in the scope its
    // event comes in, or m_senders.size() when none would.
    std::size_t OtherScope(const ReceiverAt& r) const {
        for (std::size_t i = 0; i < m_senders.size(); ++i) {
            const SenderAt& s = m_senders[i];
            // Tries the receiver as if its scope were set to the one this sender's event arrives
            // in. A sender already in the expected scope is passed over, since changing the scope
            // would not help there.
            BaseReceiverEv moved = r.ev;
            moved.m_type = ScopeOf(s.object, r.object);
            if (moved.m_type != r.ev.m_type && moved.Matches(s.ev, moved.m_type, false)) return i;
        }
        return m_senders.size();
    }

    static const char* ScopeName(EventScope scope) {
        return scope == EventScope::Internal ? "Internal" : scope == EventScope::Sibling ? "Sibling" : "Global";
    }

    // The second test covers a collision: an Internal receiver on another object can take a
    // collider's trigger if that object has a collider as well. Within one object the first test
    // has already tried Internal.
    bool Reaches(const SenderAt& s, const ReceiverAt& r) const {
        if (r.ev.Matches(s.ev, ScopeOf(s.object, r.object), false)) return true;
        return s.toOtherParty && s.object != r.object && Object(r.object).hasCollider &&
               r.ev.Matches(s.ev, EventScope::Internal, false);
    }

    // ZrlObject::IsSibling(receiver, sender) over the lint's objects.
    bool IsSibling(int receiver, int sender) const {
        // A sender with a parent reaches that parent and the objects sharing it; a sender without
        // one reaches its direct children. The relation is not symmetric: if 0 holds 1 and 1 holds
        // 2, an event from 2 to 1 is Sibling, but from 1 to 2 sp is 0 and rp is 1, which makes it
        // Global.
        const int rp = Object(receiver).parent, sp = Object(sender).parent;
        if (sp != kNoObject) return sp == receiver || (rp != kNoObject && rp == sp);
        return rp == sender;
    }

    // Mind the argument order: sender first here, receiver first in IsSibling. Swapping them
    // changes the answer for nested objects.
    EventScope ScopeOf(int sender, int receiver) const {
        if (sender == receiver) return EventScope::Internal;
        return IsSibling(receiver, sender) ? EventScope::Sibling : EventScope::Global;
    }

    // A Contain receiver for "drop" in Global scope with sender id "cup" reads: an event
    // containing "drop" (Global, sender "cup"). For Internal the sender id is left out of the
    // text.
    static std::string Expected(const BaseReceiverEv& r) {
        std::string how;
        switch (r.m_compareEvType) {
            case ComparisonType::Match: how = ""; break;
            case ComparisonType::Contain: how = "an event containing "; break;
            case ComparisonType::StartsWith: how = "an event starting with "; break;
            case ComparisonType::EndsWith: how = "an event ending with "; break;
            case ComparisonType::NotEqual: how = "an event other than "; break;
        }
        std::string text = how + "\"" + r.m_eventId + "\"";
        text += std::string(" (") + ScopeName(r.m_type);
        if (r.m_type != EventScope::Internal && !r.m_senderId.empty()) text += ", sender \"" + r.m_senderId + "\"";
        return text + ")";
    }

    // index is an index into m_objects (never kNoObject).
    LintObject& Object(int index) { return m_objects[static_cast<std::size_t>(index)]; }
    const LintObject& Object(int index) const { return m_objects[static_cast<std::size_t>(index)]; }

    std::vector<LintObject> m_objects;
    std::unordered_map<std::string, Platform::SceneObject*> m_ids;  // by case-folded id
    std::vector<SenderAt> m_senders;
    std::vector<ReceiverAt> m_receivers;
    // Holds indices into m_senders, which stay right because the list no longer grows once Finish
    // runs.
    std::set<std::size_t> m_explained;  // senders a wrong-scope finding already names
    std::vector<RoomLintFinding> m_findings;
    std::vector<RoomLintFinding> m_dataFindings;  // designer data a component cannot use
};

}  // namespace

std::string RoomLintFinding::Text() const {
    std::string t = objectPath;
    if (!where.empty()) t += ": " + where;
    return t + ": " + message;
}

// One linter takes the whole set of roots, so ids clash and events meet across them. Top objects
// of different roots have no parent in common and reach each other as Global.
std::vector<RoomLintFinding> LintRoom(const std::vector<Platform::SceneObject*>& roots) {
    Linter linter;
    for (Platform::SceneObject* root : roots) linter.Walk(root, kNoObject);
    std::vector<RoomLintFinding> findings = linter.Finish();
    for (RoomLintFinding& f : LintDestroyerTweens(roots)) findings.push_back(std::move(f));
    return findings;
}

// The pointers are borrowed from the scene for the length of the call; findings hold text and keep
// none of them.
std::vector<RoomLintFinding> LintRoom(const Platform::ObjectList& scene) {
    std::vector<Platform::SceneObject*> roots;
    for (const auto& r : scene.Objects()) roots.push_back(r.get());
    return LintRoom(roots);
}

}  // namespace Brisolen::Zarlo
