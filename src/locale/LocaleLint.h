#pragma once
// Checks of the language data that a designer wants before playing:
// - LintLanguageTables: for a LocalizationManager's listed languages, a table that is missing
//   or repeats an id (errors: the game skips the language, or keeps only the first text), and a
//   table whose ids differ from the English one (a warning: the English text or "??" shows).
// - LintLocaleTexts: a LocaleText whose id the English table lacks, or that has no id (an
//   error: the text shows "??" in every language that lacks it too).
// Tables are read through the current world's resources. Findings name the table's resource
// path or the text's object path.
#include <vector>

#include "locale/LocalizationManager.h"
#include "zarlo/checks/RoomLint.h"

namespace Brisolen::Locale {

std::vector<Zarlo::RoomLintFinding> LintLanguageTables(const LocalizationManager& manager);
// manager: whose English table to use; none: the default table path ("locale/locale_en").
std::vector<Zarlo::RoomLintFinding> LintLocaleTexts(const std::vector<Platform::SceneObject*>& roots,
                                                    const LocalizationManager* manager);

}  // namespace Brisolen::Locale
