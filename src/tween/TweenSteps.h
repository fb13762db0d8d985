#pragma once
// Turning designer records into tween steps, shared by the concrete tweens.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "generic/FloatArray.h"
#include "tween/TweenLerpData.h"

namespace Platform {
class SceneObject;
}

namespace Brisolen::Tween {

// The id of a tween given no id: its scene object's name (empty without one).
std::string ObjectId(const Platform::SceneObject* go);
// Logs the designer error of a tween made without records; it then never moves anything.
// Nothing is logged while a QuietTweenReports lives.
void ReportNoSteps(const std::string& tweenId, const Platform::SceneObject* go);

// Chains the records in order from cur, the target's value when Play is called: each step
// starts where the previous one ends. startOf(cur) gives a step's start (the identity but for
// rotations); the step ends at the record's value (valueOf) for To, at start + value for By.
template <class Record, class ValueOf, class StartOf>
std::vector<TweenLerpData> ChainSteps(FloatArray cur, const std::vector<Record>& records, ValueOf valueOf,
                                      StartOf startOf) {
    std::vector<TweenLerpData> steps;
    steps.reserve(records.size());
    for (const Record& record : records) {
        FloatArray start = startOf(std::move(cur));
        FloatArray end = valueOf(record);
        start.resize(end.size());  // a target always gives as many values as the records hold
        if (record.m_tween.m_tweenType == TweenType::By)
            for (std::size_t i = 0; i < end.size(); ++i) end[i] += start[i];
        cur = end;
        steps.emplace_back(std::move(start), std::move(end), record.m_tween);
    }
    return steps;
}

template <class Record, class ValueOf>
std::vector<TweenLerpData> ChainSteps(FloatArray cur, const std::vector<Record>& records, ValueOf valueOf) {
    return ChainSteps(std::move(cur), records, valueOf, [](FloatArray v) { return v; });
}

}  // namespace Brisolen::Tween
