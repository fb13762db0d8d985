#pragma once
// For the room's wiring checks: a component whose raised events differ from its sender records
// as written (a number appended to the event id, the object's name as sender id) lists the
// events it can really raise. The checks then take this list instead of the records.
#include <string>
#include <vector>

#include "zarlo/objects/Events.h"

namespace Brisolen::Zarlo {

struct RaisedEvent {
    std::string field;  // the designer field the event comes from, "m_onSelectedEv"
    BaseSenderEv ev;
};

class IRaisedEvents {
public:
    virtual ~IRaisedEvents() = default;
    virtual void ListRaisedEvents(std::vector<RaisedEvent>& out) const = 0;
};

// Appends ev with each number of first..last appended to its event id (at most a hundred of
// them: larger ranges are listed by their first hundred).
void AppendNumbered(std::vector<RaisedEvent>& out, const std::string& field, const BaseSenderEv& ev, int first,
                    int last);

}  // namespace Brisolen::Zarlo
