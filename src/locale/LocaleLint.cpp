/*
 * Checks language tables against the English one, and scene texts against the ids of the English
 * table, and returns findings without changing the manager. Both checks load tables through Read,
 * which keeps the ids twice: as a list that still shows repeats, and as a set for lookups. A
 * finding that starts with true is an error, one with false a warning.
 */
#include "locale/LocaleLint.h"

#include <map>
#include <optional>
#include <set>

#include "locale/LocaleText.h"
#include "platform/Resources.h"
#include "zarlo/persistence/CJson.h"

namespace Brisolen::Locale {

namespace {

using Zarlo::RoomLintFinding;

struct ReadTable {
    std::vector<std::string> ids;  // in file order, repeats included
    std::set<std::string> unique;
};

// No value means the resource did not load; a table that loads without pairs gives an empty
// ReadTable, so callers can tell the two apart.
std::optional<ReadTable> Read(const std::string& path) {
    const std::optional<std::string> text = Platform::Resources::Get().LoadText(path);
    if (!text) return std::nullopt;
    ReadTable t;
    Serialization::CJson reader;
    for (auto& [id, value] : reader.ReadPairs(*text)) {
        t.ids.push_back(id);
        t.unique.insert(id);
    }
    return t;
}

// "a", "b" and 3 more
std::string Sample(const std::vector<std::string>& ids) {
    // Five ids a to e give "a", "b", "c" and 2 more; with three or fewer the tail is left out.
    constexpr std::size_t kShown = 3;
    std::string s;
    for (std::size_t i = 0; i < ids.size() && i < kShown; ++i) s += (i ? ", \"" : "\"") + ids[i] + "\"";
    if (ids.size() > kShown) s += " and " + std::to_string(ids.size() - kShown) + " more";
    return s;
}

}  // namespace

std::vector<RoomLintFinding> LintLanguageTables(const LocalizationManager& manager) {
    std::vector<RoomLintFinding> out;
    const std::string en = CodeOf(LocaleCode::en);
    const std::optional<ReadTable> english = Read(manager.TablePath(en));
    std::set<std::string> seen;
    for (const LocaleLangData& lang : manager.m_languages) {
        const std::string code = CodeOf(lang.m_code);
        // A language listed twice is checked once, as InitSystem loads it once.
        if (!seen.insert(code).second) continue;
        const std::string path = manager.TablePath(code);
        const std::optional<ReadTable> table = code == en ? english : Read(path);
        if (!table) {
            out.push_back(
                {true, path, {}, "the language \"" + code + "\" is listed but has no table; the game skips it"});
            continue;
        }
        std::set<std::string> repeated;
        std::set<std::string> once;
        // The second insert keeps it to one finding per id: for x, x, x the first goes into once,
        // the second into repeated and is reported, the third fails both inserts.
        for (const std::string& id : table->ids)
            if (!once.insert(id).second && repeated.insert(id).second)
                out.push_back(
                    {true, path, {}, "the text id \"" + id + "\" occurs more than once; only its first text is used"});
        // Repeats are checked before this, so the English table gets that check too; only the
        // comparison needs a second table.
        if (!english || code == en) continue;
        std::vector<std::string> missing, extra;
        for (const std::string& id : english->unique)
            if (!table->unique.count(id)) missing.push_back(id);
        for (const std::string& id : table->unique)
            if (!english->unique.count(id)) extra.push_back(id);
        if (!missing.empty())
            out.push_back({false,
                           path,
                           {},
                           "lacks " + std::to_string(missing.size()) + " id(s) of the English table (" +
                               Sample(missing) + "); the English text shows instead"});
        if (!extra.empty())
            out.push_back(
                {false,
                 path,
                 {},
                 "has " + std::to_string(extra.size()) + " id(s) the English table lacks (" + Sample(extra) + ")"});
    }
    return out;
}

std::vector<RoomLintFinding> LintLocaleTexts(const std::vector<Platform::SceneObject*>& roots,
                                             const LocalizationManager* manager) {
    std::vector<RoomLintFinding> out;
    // Built only for its default m_path and m_prefix, used when no manager is passed.
    const LocalizationManager defaults;
    const std::string path = (manager ? *manager : defaults).TablePath(CodeOf(LocaleCode::en));
    std::optional<ReadTable> english;
    bool read = false;
    for (Platform::SceneObject* root : roots) {
        if (!root) continue;
        for (LocaleText* t : root->GetComponentsInDescendants<LocaleText>(true)) {
            // The first LocaleText triggers the read, so roots without one load nothing. The
            // separate flag is needed because a failed read also leaves english empty and would
            // otherwise be tried again for each text.
            if (!read) {
                english = Read(path);
                read = true;
            }
            if (t->m_textId.empty())
                out.push_back({true, t->Owner()->Path(), "LocaleText.m_textId", "no text id; the text shows \"??\""});
            else if (!english)
                out.push_back({true, t->Owner()->Path(), "LocaleText.m_textId",
                               "\"" + t->m_textId + "\" cannot be looked up: there is no English table " + path});
            else if (!english->unique.count(t->m_textId))
                out.push_back(
                    {true, t->Owner()->Path(), "LocaleText.m_textId",
                     "\"" + t->m_textId + "\" is not in the English table " + path + "; the text shows \"??\""});
        }
    }
    return out;
}

}  // namespace Brisolen::Locale
