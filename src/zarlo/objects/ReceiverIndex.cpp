/*
 * Sorts the receiver records of a room's active components into groups with equal matching inputs,
 * then uses the groups to narrow a broadcast to the components that could react. Build numbers the
 * components in object order, then component order; groups and offer lists hold these entry
 * numbers ascending, so numeric order is room order. Dispatch picks the matching groups once, lets
 * Collect turn them into an offer list and calls the components one by one. The index keeps plain
 * pointers to objects and components, so it must be cleared or rebuilt before one of them goes
 * away.
 */
#include "zarlo/objects/ReceiverIndex.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "generic/Unicode.h"
#include "platform/Component.h"
#include "zarlo/objects/EventRecordCollector.h"
#include "zarlo/objects/IComponent.h"
#include "zarlo/objects/ZrlObject.h"

namespace Brisolen::Zarlo {

// Identity is tested first because IsSibling would also accept an object with a parent as its own
// sibling. The receiver must not be null; a null sender gives Global.
EventScope ReceiverIndex::ScopeOf(const ZrlObject* receiver, const ZrlObject* sender) {
    if (receiver == sender) return EventScope::Internal;
    return receiver->IsSibling(sender) ? EventScope::Sibling : EventScope::Global;
}

std::string ReceiverIndex::FoldedKey(std::string_view id) {
    std::string key;
    key.reserve(id.size());
    for (std::size_t i = 0; i < id.size();) {
        const unsigned char c = static_cast<unsigned char>(id[i]);
        if (c < 0x80) {
            key.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : static_cast<char>(c));
            ++i;
            continue;
        }
        // Beyond ASCII a whole code point is read and folded; the loop relies on Next to move i
        // past it.
        Unicode::Append(key, Unicode::Fold(Unicode::Next(id, i)));
    }
    return key;
}

void ReceiverIndex::Clear() {
    m_built = false;
    m_entries.clear();
    m_groups.clear();
    m_matchGroups.clear();
    m_scanGroups.clear();
    m_offerAlways.clear();
}

void ReceiverIndex::Build(const std::vector<ZrlObject*>& objects) {
    Clear();
    // Records alike in every matching input share a group; the key is only used while building.
    using Key = std::tuple<int, std::string, int, std::string, int>;
    std::map<Key, std::uint32_t> groupOf;
    EventRecordCollector found;
    for (std::uint32_t o = 0; o < objects.size(); ++o) {
        for (IActiveComponent* comp : objects[o]->ActiveComponents()) {
            const auto entry = static_cast<std::uint32_t>(m_entries.size());
            m_entries.push_back({objects[o], comp, o});
            auto* fields = dynamic_cast<Platform::Component*>(comp);
            // A component without a field list cannot be searched for records, so it too is
            // offered every event and left to decide for itself.
            if (comp->HearsEveryEvent() || !fields) {
                m_offerAlways.push_back(entry);
                continue;
            }
            found.senders.clear();
            found.receivers.clear();
            found.Collect(*fields);
            for (const FoundReceiver& f : found.receivers) {
                const BaseReceiverEv* r = &f.record;
                // An empty id never matches with Match: such a record can never act.
                if (r->m_compareEvType == ComparisonType::Match && r->m_eventId.empty()) continue;
                // The event id goes into the key unfolded, so "Door" and "door" make two groups;
                // with Match both are then listed under the one folded id "door".
                const Key key{static_cast<int>(r->m_type), r->m_eventId, static_cast<int>(r->m_compareEvType),
                              r->m_senderId, static_cast<int>(r->m_compareSenderType)};
                auto [it, added] = groupOf.try_emplace(key, static_cast<std::uint32_t>(m_groups.size()));
                if (added) {
                    Group g;
                    // The inputs are copied because r points into found.receivers, which is
                    // emptied for the next component.
                    g.rule.m_type = r->m_type;
                    g.rule.m_eventId = r->m_eventId;
                    g.rule.m_compareEvType = r->m_compareEvType;
                    g.rule.m_senderId = r->m_senderId;
                    g.rule.m_compareSenderType = r->m_compareSenderType;
                    m_groups.push_back(std::move(g));
                    if (r->m_compareEvType == ComparisonType::Match)
                        m_matchGroups[FoldedKey(r->m_eventId)].push_back(it->second);
                    else m_scanGroups.push_back(it->second);
                }
                std::vector<std::uint32_t>& members = m_groups[it->second].members;
                // Entries are filed in rising order, so looking at the last member is enough to
                // keep each one once: a second like record of entry 7 finds 7 already at the back.
                if (members.empty() || members.back() != entry) members.push_back(entry);
            }
        }
    }
    m_built = true;
}

void ReceiverIndex::Collect(const ZrlObject* sender, const std::vector<std::uint32_t>& matchedGroups,
                            std::uint32_t from, std::uint32_t fixedObject, EventScope fixedScope,
                            std::vector<std::uint32_t>& out) const {
    out.clear();
    // Counts the lists that contributed to out. One list alone is already ascending and free of
    // duplicates, so sorting is needed only from two on.
    int sources = 0;
    if (!m_offerAlways.empty() && m_offerAlways.back() >= from) {
        out.insert(out.end(), std::lower_bound(m_offerAlways.begin(), m_offerAlways.end(), from), m_offerAlways.end());
        ++sources;
    }
    for (std::uint32_t g : matchedGroups) {
        const Group& group = m_groups[g];
        const std::size_t before = out.size();
        std::uint32_t lastObject = UINT32_MAX;
        EventScope scope = EventScope::Global;
        for (auto it = std::lower_bound(group.members.begin(), group.members.end(), from); it != group.members.end();
             ++it) {
            const Entry& e = m_entries[*it];
            // Members of one object lie next to each other, so the scope is worked out once per
            // object and reused for its other components.
            if (e.objectIndex != lastObject) {
                lastObject = e.objectIndex;
                // The object whose turn has begun keeps the scope it started with, even if one of
                // its components has just changed a parent link.
                scope = e.objectIndex == fixedObject ? fixedScope : ScopeOf(e.object, sender);
            }
            if (scope == group.rule.m_type) out.push_back(*it);
        }
        if (out.size() != before) ++sources;
    }
    // Lists {2, 5} and {3, 5} arrive as 2, 5, 3, 5 and leave as 2, 3, 5: room order is restored,
    // and a component in several groups is offered the event once.
    if (sources > 1) {
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }
}

void ReceiverIndex::Dispatch(const ZrlObject* sender, const BaseSenderEv& ev) const {
    // Which groups match depends on the event only; which members are in scope depends on
    // parent links, which a receiver may change, so the offer list is redone after a change.
    std::vector<std::uint32_t> matched;
    if (!m_matchGroups.empty() && !ev.m_eventId.empty()) {
        if (auto it = m_matchGroups.find(FoldedKey(ev.m_eventId)); it != m_matchGroups.end())
            for (std::uint32_t g : it->second)
                if (m_groups[g].rule.Matches(ev, m_groups[g].rule.m_type, false)) matched.push_back(g);
    }
    // Each rule is given its own scope here, which leaves the real scope to be compared in
    // Collect, object by object.
    for (std::uint32_t g : m_scanGroups)
        if (m_groups[g].rule.Matches(ev, m_groups[g].rule.m_type, false)) matched.push_back(g);

    // The lists are local, so an event raised by a receiver runs through its own lists and leaves
    // this walk alone. The index itself must not be rebuilt or cleared during the walk, as the
    // group and entry numbers would no longer fit.
    std::vector<std::uint32_t> offers;
    Collect(sender, matched, 0, UINT32_MAX, EventScope::Global, offers);
    std::uint64_t relations = ZrlObject::RelationChanges();
    std::uint32_t object = UINT32_MAX;  // the object whose turn it is
    EventScope scope = EventScope::Global;
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const std::uint32_t n = offers[i];
        const Entry& e = m_entries[n];
        if (e.objectIndex != object) {
            object = e.objectIndex;
            scope = ScopeOf(e.object, sender);
        }
        e.component->OnReceiveEvent(ev, scope);
        if (ZrlObject::RelationChanges() != relations) {
            relations = ZrlObject::RelationChanges();
            // Starting at n + 1 leaves out the components already passed: if entry 5 of {2, 5, 9}
            // changes a parent, the new list begins at 6 or later, and 2 and 5 are not offered the
            // event again.
            Collect(sender, matched, n + 1, object, scope, offers);
            i = static_cast<std::size_t>(-1);  // the loop's ++i starts the new list
        }
    }
}

}  // namespace Brisolen::Zarlo
