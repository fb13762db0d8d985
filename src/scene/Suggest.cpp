/*
 * Turns a mistyped or outdated name into a hint that can be appended to an error message.
 * DidYouMean asks the rename table first and falls back to NearestName, which ranks the candidates
 * by EditDistance and gives nothing rather than a doubtful guess. FieldNamesAt gathers a
 * component's field names, in the form DidYouMean takes as candidates, by walking a fresh instance
 * with NamesAt.
 */
#include "scene/Suggest.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "platform/Component.h"
#include "scene/ComponentRegistry.h"

namespace Brisolen::Scene {

int EditDistance(std::string_view a, std::string_view b) {
    auto same = [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    };
    const std::size_t n = a.size(), m = b.size();
    // Three rows of the table: two back (for swaps), one back, this one.
    std::vector<int> twoBack(m + 1), back(m + 1), row(m + 1);
    // Reaching the first j letters of b from nothing takes j insertions. twoBack needs no start
    // values: it is read only from i = 2 on, when it holds this row.
    for (std::size_t j = 0; j <= m; ++j) back[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= n; ++i) {
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= m; ++j) {
            const int cost = same(a[i - 1], b[j - 1]) ? 0 : 1;
            row[j] = std::min({back[j] + 1, row[j - 1] + 1, back[j - 1] + cost});
            // Swapped neighbours cost 1 instead of two substitutions: "ab" to "ba" gives 1, not 2.
            if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1]))
                row[j] = std::min(row[j], twoBack[j - 2] + 1);
        }
        std::swap(twoBack, back);
        // The newest row is now in back, hence the result below; row holds the oldest one, which
        // the next round overwrites.
        std::swap(back, row);
    }
    return back[m];
}

std::string NearestName(std::string_view word, const std::vector<std::string>& candidates) {
    // Whole-number division: 5 letters allow 1 slip, 6 allow 2, 9 or more allow 3. best starts one
    // above the limit, so a candidate beyond it is not taken.
    const int limit = std::clamp(static_cast<int>(word.size()) / 3, 1, 3);
    int best = limit + 1;
    const std::string* found = nullptr;
    bool tie = false;
    // "m_min" for "min" and the other way round: a field name's prefix is a slip of its own.
    auto bare = [](std::string_view s) { return s.substr(0, 2) == "m_" ? s.substr(2) : s; };
    for (const std::string& c : candidates) {
        // The word itself is no suggestion, but a name that differs only in case is one, at
        // distance 0.
        if (c == word) continue;
        // "m_min" and "min" are 2 apart, over the limit of 1 for words this short, but 0 apart
        // without the prefix.
        const int d = std::min(EditDistance(word, c), EditDistance(bare(word), bare(c)));
        if (d < best) {
            best = d;
            found = &c;
            tie = false;
        } else if (d == best && found && *found != c) {
            // The same name listed twice is no tie, and a strictly nearer candidate found later
            // clears the flag.
            tie = true;
        }
    }
    return found && !tie ? *found : std::string();
}

// The result points into string literals, so it stays valid after the call.
std::string_view RenamedTo(std::string_view oldName) {
    // Old names are compared exactly: each is only suggested where its new name is expected.
    static constexpr std::pair<std::string_view, std::string_view> kRenamed[] = {
        {"raycastTarget", "catchesTouches"},
        {"sortingOrder", "drawOrder"},
        {"sizeDelta", "size"},
        {"localScale", "scale"},
        {"localEulerAngles", "rotation"},
        {"eulerAngles", "rotation"},
        {"anchoredPosition", "pos"},
        {"activeSelf", "active"},
        {"blocksRaycasts", "blocksTouches"},
        {"interactable", "interactive"},
        {"matchWidthOrHeight", "match"},
        {"MatchWidthOrHeight", "Blend"},
        {"Expand", "Fit"},
        {"Shrink", "Fill"},
    };
    for (const auto& [from, to] : kRenamed)
        if (from == oldName) return to;
    return {};
}

std::string DidYouMean(std::string_view word, const std::vector<std::string>& candidates) {
    const std::string_view renamed = RenamedTo(word);
    // With "size" among the candidates, "sizeDelta" finds it here, though its 5 deletions exceed
    // NearestName's limit of 3.
    const bool expected =
        !renamed.empty() && std::find(candidates.begin(), candidates.end(), renamed) != candidates.end();
    const std::string near = expected ? std::string(renamed) : NearestName(word, candidates);
    return near.empty() ? std::string() : "; did you mean \"" + near + "\"?";
}

namespace {

// Collects the names of the fields directly inside one record path. Lists are given one
// element so that their records are walked too (the instance is thrown away).
class NamesAt final : public Platform::FieldVisitor {
public:
    explicit NamesAt(std::string path) : m_path(std::move(path)) {}
    std::vector<std::string> names;

    void VisitValue(const char* n) override { Add(n); }
    bool BeginRecord(const char* n) override {
        // Added before the push, while the enclosing path is still on top: a record is a field of
        // its parent, not of itself.
        Add(n);
        Push(n);
        return m_stack.size() < 16;  // records that hold themselves end somewhere
    }
    void EndRecord() override { m_stack.pop_back(); }
    std::size_t BeginList(const char* n, std::size_t) override {
        Add(n);
        Push(n);
        return m_stack.size() < 16 ? 1 : 0;
    }
    void EndList() override { m_stack.pop_back(); }

private:
    // The top of the stack is the full dotted path of the innermost open record or list, so that
    // Add needs a single comparison.
    void Push(const char* n) {
        if (n) m_stack.push_back((m_stack.empty() || m_stack.back().empty() ? "" : m_stack.back() + ".") + n);
        else m_stack.push_back(m_stack.empty() ? "" : m_stack.back());  // a list element: the list's path
    }
    void Add(const char* n) {
        if (n && (m_stack.empty() ? "" : m_stack.back()) == m_path) names.push_back(n);
    }
    std::string m_path;
    std::vector<std::string> m_stack;
};

}  // namespace

std::vector<std::string> FieldNamesAt(const std::string& componentType, std::string recordPath) {
    // "m_tapData[0].m_sfxs[1]" -> "m_tapData.m_sfxs"
    std::string path;
    for (std::size_t i = 0; i < recordPath.size(); ++i) {
        // The inner loop stops at the closing bracket and the outer step passes it; an unclosed
        // bracket drops the rest of the path.
        if (recordPath[i] == '[') {
            while (i < recordPath.size() && recordPath[i] != ']') ++i;
            continue;
        }
        path += recordPath[i];
    }
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    // An unregistered type gives no names, and so no suggestion.
    if (!registry.Has(componentType)) return {};
    std::unique_ptr<Platform::Component> fresh = registry.Create(componentType);
    NamesAt names(path);
    fresh->VisitFields(names);
    return names.names;
}

}  // namespace Brisolen::Scene
