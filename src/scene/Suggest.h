#pragma once
// "Did you mean" for names a designer typed: the known name nearest by edit distance.
#include <string>
#include <string_view>
#include <vector>

namespace Brisolen::Scene {

// Insertions, deletions, substitutions and swaps of neighbours, each counting 1; letters
// compared without case.
int EditDistance(std::string_view a, std::string_view b);

// The candidate nearest to word, when it is near enough to be a slip (at most a third of the
// word's letters, at least 1, at most 3); empty when none is, or when two are equally near.
std::string NearestName(std::string_view word, const std::vector<std::string>& candidates);

// The present name of a platform field, rect key or enumeration value that scene files wrote
// under an older name ("raycastTarget" -> "catchesTouches"), or empty.
std::string_view RenamedTo(std::string_view oldName);

// "; did you mean \"m_isSaveable\"?": an old name's present one when it is a candidate,
// otherwise NearestName; empty when neither gives one.
std::string DidYouMean(std::string_view word, const std::vector<std::string>& candidates);

// The names of the fields directly inside recordPath ("" for the component's own fields,
// "m_tapData" or "m_tapData[0].m_sfxs" for the records of a list) of a component type's field
// list, read from a fresh instance of it.
std::vector<std::string> FieldNamesAt(const std::string& componentType, std::string recordPath);

}  // namespace Brisolen::Scene
