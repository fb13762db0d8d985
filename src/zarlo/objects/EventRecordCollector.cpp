/*
 * Walks a component's fields with a stack of frames, each holding the path down to its record or
 * list, and stores copies of the records and sound names found.
 */
#include "zarlo/objects/EventRecordCollector.h"

#include <string_view>

#include "platform/Component.h"

namespace Brisolen::Zarlo {

// Results are appended, so calls for several components add up in the same vectors.
void EventRecordCollector::Collect(Platform::Component& c) {
    m_stack.clear();
    m_stack.push_back(Frame{});  // the component itself
    c.VisitFields(*this);
    m_stack.clear();
}

std::string EventRecordCollector::Enter(const char* name) {
    // The third element of m_rules gets "m_rules[2]", and a field in it
    // "m_rules[2].m_onAttachedEv".
    Frame& top = m_stack.back();
    if (top.isList || !name) return top.path + "[" + std::to_string(top.index++) + "]";
    return top.path + (top.path.empty() ? "" : ".") + name;
}

void EventRecordCollector::Visit(const char* name, std::string& value) {
    // Runs for every string, since it also advances the index inside a list.
    const std::string at = Enter(name);
    if (name && std::string_view(name) == "m_sfxName" && !value.empty()) sounds.push_back({at, value});
}

void EventRecordCollector::OnRecordKind(const std::type_info& kind, void* record) {
    if (kind == typeid(BaseSenderEv)) m_nextSender = static_cast<const BaseSenderEv*>(record);
    else if (kind == typeid(BaseReceiverEv)) m_nextReceiver = static_cast<const BaseReceiverEv*>(record);
}

bool EventRecordCollector::BeginRecord(const char* name) {
    Frame f;
    f.path = Enter(name);
    // The copy keeps only the base part: a derived record's payload is not stored.
    if (m_nextSender) senders.push_back({f.path, *m_nextSender});
    if (m_nextReceiver) receivers.push_back({f.path, *m_nextReceiver});
    // Reset so that a nested record of another kind is not taken for this one.
    m_nextSender = nullptr;
    m_nextReceiver = nullptr;
    m_stack.push_back(std::move(f));
    return true;
}

std::size_t EventRecordCollector::BeginList(const char* name, std::size_t currentSize) {
    Frame f;
    f.isList = true;
    f.path = Enter(name);
    m_stack.push_back(std::move(f));
    return currentSize;  // walk what is there; never resize
}

}  // namespace Brisolen::Zarlo
