/*
 * Passes a component's data problems on to the designer error log; their texts are moved out, but
 * the entries remain and decide the result.
 */
#include "zarlo/checks/IDataCheck.h"

#include "platform/DesignerError.h"

namespace Brisolen::Zarlo {

bool LogDataProblems(const Platform::Component& component, const IDataCheck& check) {
    std::vector<DataProblem> problems;
    check.CheckData(problems);
    for (DataProblem& p : problems)
        Platform::ReportDesignerError(component, p.field, std::move(p.problem), std::move(p.fix));
    return problems.empty();
}

}  // namespace Brisolen::Zarlo
