/*
 * Formats a component's data problems and logs each as an error, giving the caller one pass or
 * fail.
 */
#include "zarlo/IDataCheck.h"

#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace Brisolen::Zarlo {

std::string DataProblemText(const std::string& objectPath, const DataProblem& problem) {
    return objectPath + ": " + problem.where + ": " + problem.message;
}

bool LogDataProblems(const Platform::SceneObject* go, const IDataCheck& check) {
    std::vector<DataProblem> problems;
    check.CheckData(problems);
    // With a null go the path is empty and the line begins with ": ".
    for (const DataProblem& p : problems) Platform::Log::Error(DataProblemText(go ? go->Path() : "", p));
    return problems.empty();
}

}  // namespace Brisolen::Zarlo
