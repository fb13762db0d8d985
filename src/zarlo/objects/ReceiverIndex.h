#pragma once
// The room's index of who listens for what, so that a broadcast offers an event only to the
// active components that can react to it, in the same order and with the same scopes as
// offering it to every active component of every object in turn.
//
// Every component is filed under the receiver records found in its field list (at any depth,
// in lists and nested records): records alike in scope, ids and comparisons form one group.
// Groups comparing the event id with Match are found through the letter-case folded id;
// the other groups are tested on every broadcast (rooms have few distinct ones). Components
// that hear every event (IActiveComponent::HearsEveryEvent) are offered every event. Each
// component offered an event still decides with its own records.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "zarlo/objects/Events.h"

namespace Brisolen::Zarlo {

class ZrlObject;
class IActiveComponent;

class ReceiverIndex {
public:
    // The scope in which receiver sees an event raised by sender's components.
    static EventScope ScopeOf(const ZrlObject* receiver, const ZrlObject* sender);
    // The key under which ids equal ignoring letter case (StringExt::IsEqual) fall together.
    static std::string FoldedKey(std::string_view id);

    // Files the active components of objects, in that order. Replaces any earlier index.
    void Build(const std::vector<ZrlObject*>& objects);
    bool IsBuilt() const { return m_built; }
    void Clear();

    // Offers ev to every indexed component that can react, in room order. Re-entrant: a
    // component may raise another event, which is dispatched in full before this one goes on.
    void Dispatch(const ZrlObject* sender, const BaseSenderEv& ev) const;

private:
    struct Entry {
        const ZrlObject* object;
        IActiveComponent* component;
        std::uint32_t objectIndex;
    };
    struct Group {
        BaseReceiverEv rule;                 // the matching inputs shared by the group's records
        std::vector<std::uint32_t> members;  // entry numbers, ascending, each once
    };

    // Entry numbers from `from` on that ev is offered to, ascending. The object fixedObject (an
    // object whose turn has begun) keeps fixedScope.
    void Collect(const ZrlObject* sender, const std::vector<std::uint32_t>& matchedGroups, std::uint32_t from,
                 std::uint32_t fixedObject, EventScope fixedScope, std::vector<std::uint32_t>& out) const;

    bool m_built = false;
    std::vector<Entry> m_entries;
    std::vector<Group> m_groups;
    std::unordered_map<std::string, std::vector<std::uint32_t>> m_matchGroups;  // folded event id -> groups
    std::vector<std::uint32_t> m_scanGroups;                                    // groups tested on every broadcast
    std::vector<std::uint32_t> m_offerAlways;  // entries of components that hear every event
};

}  // namespace Brisolen::Zarlo
