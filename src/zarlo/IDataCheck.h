#pragma once
// Designer data that a component cannot use (a path of one point, a range upside down, a
// puzzle piece that cannot say whether it is solved). The component checks its own fields in
// one place: at room start it logs each problem once and leaves the item out; the scene
// validator reports the same text as a warning without playing the room.
#include <string>
#include <vector>

namespace Platform {
class SceneObject;
}

namespace Brisolen::Zarlo {

struct DataProblem {
    std::string where;    // "ZrlPuzzleable.m_puzzleables[1]"
    std::string message;  // what is wrong and what happens instead
};

class IDataCheck {
public:
    virtual ~IDataCheck() = default;
    // Appends the problems of the designer fields as they stand now.
    virtual void CheckData(std::vector<DataProblem>& out) const = 0;
};

// "<object path>: <where>: <message>", the form of the validator's findings.
std::string DataProblemText(const std::string& objectPath, const DataProblem& problem);
// Logs every problem of check as an error line naming go's path; true when there was none.
bool LogDataProblems(const Platform::SceneObject* go, const IDataCheck& check);

}  // namespace Brisolen::Zarlo
