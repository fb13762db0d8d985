#pragma once
// Finds the event records held by a component: every sender record (BaseSenderEv and the
// records derived from it) and every receiver record (BaseReceiverEv and derived), at any
// depth, inside lists and nested records, by walking the component's field list. Records are
// known by the kind they declare (FieldRecordKind), not by their fields. Also the sound names
// the component plays (every "m_sfxName" that is set).
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Fields.h"
#include "zarlo/objects/Events.h"

namespace Brisolen::Zarlo {

struct FoundSender {
    std::string field;  // "m_beginEv", "m_rules[2].m_onAttachedEv"
    BaseSenderEv record;
};

struct FoundReceiver {
    std::string field;
    BaseReceiverEv record;
};

struct FoundSound {
    std::string field;  // "m_tapData[0].m_sfxs[1].m_sfxName"
    std::string name;   // the clip's name
};

class EventRecordCollector final : public Platform::FieldVisitor {
public:
    // Walks c's fields and appends what it finds. Nothing in c changes, except that a null
    // shared record becomes a default one, as under every field visitor.
    void Collect(Platform::Component& c);

    std::vector<FoundSender> senders;
    std::vector<FoundReceiver> receivers;
    std::vector<FoundSound> sounds;

    void VisitValue(const char* name) override { Enter(name); }
    using Platform::FieldVisitor::Visit;
    void Visit(const char* name, std::string& value) override;
    void OnRecordKind(const std::type_info& kind, void* record) override;
    bool BeginRecord(const char* name) override;
    void EndRecord() override { m_stack.pop_back(); }
    std::size_t BeginList(const char* name, std::size_t currentSize) override;
    void EndList() override { m_stack.pop_back(); }

private:
    struct Frame {
        bool isList = false;
        std::string path;
        std::size_t index = 0;  // elements seen (a list)
    };
    // The path of the field being visited; counts it when it is a list element.
    std::string Enter(const char* name);

    std::vector<Frame> m_stack;
    // The record whose BeginRecord comes next, when it is of a kind collected here.
    const BaseSenderEv* m_nextSender = nullptr;
    const BaseReceiverEv* m_nextReceiver = nullptr;
};

}  // namespace Brisolen::Zarlo
