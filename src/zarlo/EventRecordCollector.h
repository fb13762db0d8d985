#pragma once
// Finds the event records held by a component: every sender record (BaseSenderEv and the
// records derived from it) and every receiver record (BaseReceiverEv and derived), at any
// depth, inside lists and nested records, by walking the component's field list.
//
// A field list names no record types, so records are known by their shape: a sender record
// lists "m_senderId" and "m_eventId" (both strings) first; a receiver record lists "m_type"
// (an EventScope), "m_eventId", "m_compareEvType" (a ComparisonType), "m_senderId" and
// "m_compareSenderType" (a ComparisonType) first. Derived records add their fields after.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/Fields.h"
#include "zarlo/Events.h"

namespace Brisolen::Zarlo {

struct FoundSender {
    std::string field;  // "m_beginEv", "m_rules[2].m_onAttachedEv"
    BaseSenderEv record;
};

struct FoundReceiver {
    std::string field;
    BaseReceiverEv record;
};

class EventRecordCollector final : public Platform::FieldVisitor {
public:
    // Walks c's fields and appends what it finds. Nothing in c changes, except that a null
    // shared record becomes a default one, as under every field visitor.
    void Collect(Platform::Component& c);

    std::vector<FoundSender> senders;
    std::vector<FoundReceiver> receivers;

    void Visit(const char* name, bool& v) override { Other(name); }
    void Visit(const char* name, int& v) override { Other(name); }
    void Visit(const char* name, float& v) override { Other(name); }
    void Visit(const char* name, double& v) override { Other(name); }
    void Visit(const char* name, std::string& v) override;
    void Visit(const char* name, Platform::Vector2& v) override { Other(name); }
    void Visit(const char* name, Platform::Vector3& v) override { Other(name); }
    void Visit(const char* name, Platform::Color& v) override { Other(name); }
    void Visit(const char* name, Platform::Sprite*& v) override { Other(name); }
    void Visit(const char* name, Platform::AudioClip*& v) override { Other(name); }
    void VisitEnum(const char* name, int& v, const Platform::EnumInfo& info) override;
    void VisitRef(const char* name, Platform::RefAccess& ref) override { Other(name); }
    bool BeginRecord(const char* name) override;
    void EndRecord() override;
    std::size_t BeginList(const char* name, std::size_t currentSize) override;
    void EndList() override;

private:
    struct Frame {
        bool isList = false;
        std::string path;
        std::size_t index = 0;  // fields seen (a record) or elements seen (a list)
        bool maybeSender = true;
        bool maybeReceiver = true;
        BaseSenderEv sender;
        BaseReceiverEv receiver;
    };
    // The path of the field being visited, and the field counted in its record.
    std::string Enter(const char* name);
    // A field that belongs to neither record shape at its place.
    void Other(const char* name);

    std::vector<Frame> m_stack;
};

}  // namespace Brisolen::Zarlo
