#include "scene/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/Fields.h"

using Brisolen::Scene::ComponentRegistry;

namespace {

// Collects "Type.m_record.m_field" for every field (records entered, list elements taken as
// their list) that was declared without a one-line description.
class UndescribedFields final : public Platform::FieldVisitor {
public:
    explicit UndescribedFields(std::vector<std::string>& out) : m_out(out) {}
    void Start(const std::string& type) { m_path = {type}; }

    void VisitValue(const char* name) override { Check(name); }
    bool BeginRecord(const char* name) override {
        Check(name);
        m_path.push_back(name ? std::string(name) : m_lists.back() + "[]");
        return true;
    }
    void EndRecord() override { m_path.pop_back(); }
    std::size_t BeginList(const char* name, std::size_t) override {
        Check(name);
        m_lists.push_back(name ? std::string(name) : m_lists.back() + "[]");
        return 1;  // one element is enough to see the fields of a list of records
    }
    void EndList() override { m_lists.pop_back(); }

private:
    void Check(const char* name) {
        if (!name || CurrentDescription()) return;  // a list's elements share the list's description
        std::string path;
        for (const std::string& p : m_path) path += p + ".";
        m_out.push_back(path + name);
    }
    std::vector<std::string>& m_out;
    std::vector<std::string> m_path;
    std::vector<std::string> m_lists;  // names of the lists being walked, innermost last
};

}  // namespace

// The schema and the content guide show each field's description; a field without one leaves
// a designer guessing. (The component types of the scene-file tests themselves are left out:
// they exercise fields without descriptions on purpose.)
TEST(ComponentRegistry, EveryFieldOfEveryRegisteredComponentIsDescribed) {
    const std::set<std::string> testTypes = {"SceneProbe"};
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    std::vector<std::string> undescribed;
    UndescribedFields visitor(undescribed);
    for (const std::string& type : registry.Names()) {
        if (testTypes.count(type)) continue;
        visitor.Start(type);
        registry.Create(type)->VisitFields(visitor);
    }
    ASSERT_TRUE(registry.Has("ZrlGameController")) << "the game's component types are linked into this program";
    std::string list;
    for (const std::string& f : undescribed) list += "\n  " + f;
    EXPECT_TRUE(undescribed.empty()) << undescribed.size() << " fields without a description:" << list;
}
