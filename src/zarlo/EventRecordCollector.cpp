/*
 * Recognises event records by the order, kinds and names of their leading fields while a
 * component's VisitFields drives the visitor. A stack holds a frame for each open record or list;
 * a visited field advances the top frame's index and clears the shape flags it contradicts.
 * EndRecord pops the frame and keeps its record if a shape survived, so inner records are appended
 * before outer ones.
 */
#include "zarlo/EventRecordCollector.h"

#include <cstring>

#include "platform/Component.h"

namespace Brisolen::Zarlo {

namespace {

bool Is(const char* name, const char* expected) { return name && std::strcmp(name, expected) == 0; }

}  // namespace

void EventRecordCollector::Collect(Platform::Component& c) {
    m_stack.clear();
    m_stack.push_back(Frame{});  // the component itself: never a record
    m_stack.back().maybeSender = m_stack.back().maybeReceiver = false;
    c.VisitFields(*this);
    m_stack.clear();
}

// Callers read top.index before this call, since it advances the count. The third element of
// m_rules gives "m_rules[2]", and its field m_onAttachedEv then "m_rules[2].m_onAttachedEv".
std::string EventRecordCollector::Enter(const char* name) {
    Frame& top = m_stack.back();
    std::string path = top.path;
    if (top.isList || !name) path += "[" + std::to_string(top.index) + "]";
    else path += (path.empty() ? "" : ".") + std::string(name);
    ++top.index;
    return path;
}

// A float at index 1 rules out both shapes, at index 3 only the receiver, and from index 5 on
// neither, which leaves derived records free to add fields.
void EventRecordCollector::Other(const char* name) {
    Frame& top = m_stack.back();
    const std::size_t at = top.index;
    Enter(name);
    if (top.isList) return;
    if (at < 2) top.maybeSender = false;
    if (at < 5) top.maybeReceiver = false;
}

void EventRecordCollector::Visit(const char* name, std::string& v) {
    Frame& top = m_stack.back();
    const std::size_t at = top.index;
    Enter(name);
    if (top.isList) return;
    if (at == 0 && Is(name, "m_senderId")) top.sender.m_senderId = v;
    else if (at == 1 && Is(name, "m_eventId")) top.sender.m_eventId = v;
    else if (at < 2) top.maybeSender = false;
    // Tested apart from the sender chain because m_eventId at index 1 fits both shapes; m_senderId
    // at index 0 clears maybeReceiver here.
    if (at == 1 && Is(name, "m_eventId")) top.receiver.m_eventId = v;
    else if (at == 3 && Is(name, "m_senderId")) top.receiver.m_senderId = v;
    else if (at < 5) top.maybeReceiver = false;
}

void EventRecordCollector::VisitEnum(const char* name, int& v, const Platform::EnumInfo& info) {
    Frame& top = m_stack.back();
    const std::size_t at = top.index;
    Enter(name);
    if (top.isList) return;
    if (at < 2) top.maybeSender = false;
    const bool scope = std::strcmp(info.typeName, "EventScope") == 0;
    const bool comparison = std::strcmp(info.typeName, "ComparisonType") == 0;
    if (at == 0 && scope && Is(name, "m_type")) top.receiver.m_type = static_cast<EventScope>(v);
    else if (at == 2 && comparison && Is(name, "m_compareEvType")) top.receiver.m_compareEvType = static_cast<ComparisonType>(v);
    else if (at == 4 && comparison && Is(name, "m_compareSenderType"))
        top.receiver.m_compareSenderType = static_cast<ComparisonType>(v);
    else if (at < 5) top.maybeReceiver = false;
}

bool EventRecordCollector::BeginRecord(const char* name) {
    Frame& top = m_stack.back();
    const std::size_t at = top.index;
    Frame f;
    f.path = Enter(name);
    if (!top.isList) {
        if (at < 2) top.maybeSender = false;
        if (at < 5) top.maybeReceiver = false;
    }
    // The push may move the frames and leave top dangling, so the parent's flags are settled
    // first.
    m_stack.push_back(std::move(f));
    return true;
}

// The index checks drop records that end early: one holding just m_senderId keeps maybeSender but
// has index 1.
void EventRecordCollector::EndRecord() {
    Frame f = std::move(m_stack.back());
    m_stack.pop_back();
    // At most one shape fits: a sender's first field is a string, a receiver's an enumeration.
    if (f.maybeSender && f.index >= 2) senders.push_back({f.path, f.sender});
    else if (f.maybeReceiver && f.index >= 5) receivers.push_back({f.path, f.receiver});
}

std::size_t EventRecordCollector::BeginList(const char* name, std::size_t currentSize) {
    Frame& top = m_stack.back();
    const std::size_t at = top.index;
    Frame f;
    f.isList = true;
    f.path = Enter(name);
    if (!top.isList) {
        if (at < 2) top.maybeSender = false;
        if (at < 5) top.maybeReceiver = false;
    }
    m_stack.push_back(std::move(f));
    return currentSize;  // walk what is there; never resize
}

void EventRecordCollector::EndList() { m_stack.pop_back(); }

}  // namespace Brisolen::Zarlo
