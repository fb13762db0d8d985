#pragma once
// Designer data that a component cannot use (a path of one point, a range upside down, a
// puzzle piece that cannot say whether it is solved). The component checks its own fields in
// one place: at room start it logs each problem once and leaves the item out; the scene
// validator reports the same text as a warning without playing the room.
#include <string>
#include <vector>

namespace Platform {
class Component;
}

namespace Brisolen::Zarlo {

struct DataProblem {
    std::string field;    // "m_puzzleables[1]", or empty for the component as a whole
    std::string problem;  // what is wrong
    std::string fix;      // what happens instead, or what to do about it
};

class IDataCheck {
public:
    virtual ~IDataCheck() = default;
    // Appends the problems of the designer fields as they stand now.
    virtual void CheckData(std::vector<DataProblem>& out) const = 0;
};

// Reports every problem of component's check as a designer error; true when there was none.
bool LogDataProblems(const Platform::Component& component, const IDataCheck& check);

}  // namespace Brisolen::Zarlo
