#include "scene/SceneFile.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/ElementRect.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "scene/ComponentRegistry.h"
#include "scene/JsonDepth.h"
#include "scene/JsonReadVisitor.h"
#include "scene/RectKeys.h"
#include "scene/ReferencePath.h"
#include "scene/Suggest.h"

namespace Brisolen::Scene {

using Json = nlohmann::json;
using Platform::Component;
using Platform::SceneObject;

namespace {

// JSON nested deeper than this is not read (object depth kMaxObjectDepth needs about twice it).
constexpr int kMaxJsonDepth = 2 * kMaxObjectDepth + 16;

// Resource paths of the prefab files being read, outermost first.
std::vector<std::string> g_prefabsReading;
// Resource paths of the prefab templates made through the installed parser.
std::map<const SceneObject*, std::string> g_prefabPaths;

void Report(std::string file, std::string objectPath, std::string component, std::string field, std::string problem,
            std::string fix = "", std::string leftOut = "") {
    Platform::ReportDesignerError({std::move(file), std::move(objectPath), std::move(component), std::move(field),
                                   std::move(problem), std::move(fix), std::move(leftOut)});
}

// Collects into the caller's list, when it gave one, the errors of the read in progress.
struct ErrorListScope {
    explicit ErrorListScope(std::vector<SceneError>* list) : capture(list) {}
    Platform::DesignerErrorCapture capture;
};

// "file:3:14" for the byte (1-based, as the parser counts) where the parser stopped.
std::string SyntaxErrorPlace(const std::string& file, const std::string& text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;  // a letter, not the rest of a UTF-8 sequence
        }
    }
    return file + ":" + std::to_string(line) + ":" + std::to_string(column);
}

// The parser's message without its tag and its own place ("[json.exception.parse_error.101]
// parse error at line 3, column 14: "): the place is given as file:line:column instead.
std::string ParserWords(std::string what) {
    if (what.rfind('[', 0) == 0)
        if (const std::size_t close = what.find("] "); close != std::string::npos) what.erase(0, close + 2);
    if (what.rfind("parse error", 0) == 0)
        if (const std::size_t colon = what.find(": "); colon != std::string::npos) what.erase(0, colon + 2);
    return what;
}

// The file's JSON, or none (the reason reported).
std::optional<Json> Parse(const std::string& file, const std::string& text) {
    // Checked before parsing: what reads the tree afterwards walks it recursively.
    if (Scene::JsonNestedDeeperThan(text, kMaxJsonDepth)) {
        Report(file, "", "", "", "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return std::nullopt;
    }
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        Report(SyntaxErrorPlace(file, text, e.byte), "", "", "", "not valid JSON: " + ParserWords(e.what()));
        return std::nullopt;
    } catch (const Json::exception& e) {
        Report(file, "", "", "", "not valid JSON: " + ParserWords(e.what()));
        return std::nullopt;
    }
    if (!root.is_object()) {
        Report(file, "", "", "", "expected a JSON object, found " + DescribeJson(root));
        return std::nullopt;
    }
    return root;
}

// Where an object entry sits, for messages about entries that make no object:
// "/objects[2]", "/Canvas/Room/children[0]", or "/" for a prefab file's object.
struct EntryPlace {
    const SceneObject* parent = nullptr;
    const char* list = nullptr;  // "objects" or "children"; none: a prefab file's object
    std::size_t index = 0;
    std::string Text() const {
        if (!list) return "/";
        return (parent ? parent->Path() : std::string()) + "/" + list + "[" + std::to_string(index) + "]";
    }
};

// Reads the objects of one file. References are collected while the objects are built and
// resolved once the whole file exists.
class FileReader final : public ReferenceReader {
public:
    // Puts a new object where it belongs (a scene's list, a parent, the prefab holder).
    using Place = std::function<SceneObject*(std::unique_ptr<SceneObject>)>;

    // prefabPath: the resource path of the prefab file being read (empty for a scene).
    FileReader(std::string file, std::string prefabPath)
        : m_file(std::move(file)), m_prefabPath(std::move(prefabPath)) {
        m_fieldOptions.ignoredMembers = {"type"};
        m_fieldOptions.references = this;
    }

    // Builds one object entry (and its children). None when the entry makes no object.
    SceneObject* ReadObject(const Json& entry, const EntryPlace& where, int depth, const Place& place);
    void ResolveReferences();

    std::vector<SceneObject*> roots;  // the file's root objects, for "@/..." paths

private:
    // The file's JSON lives until the references are resolved.
    struct PendingRef {
        Component* component;
        int ordinal;
        const Json* value;
        SceneObject* holder;
        std::string componentType;
        std::string field;
    };
    class Resolver;

    void Error(const std::string& objectPath, const std::string& component, const std::string& field,
               std::string problem, std::string leftOut = "") {
        Report(m_file, objectPath, component, field, std::move(problem), "", std::move(leftOut));
    }
    void ReadComponent(const Json& entry, std::size_t index, SceneObject& obj, std::map<std::string, int>* matchCounts);
    std::string ReadReference(const Json& value, Platform::RefAccess& ref, int ordinal,
                              const std::string& field) override;
    // A prefab template by resource path; none (and problem set) when there is none.
    SceneObject* Template(const std::string& path, bool asInstance, std::string& problem);
    void Resolve(const PendingRef& p, Platform::RefAccess& ref);

    std::string m_file;
    std::string m_prefabPath;
    std::vector<PendingRef> m_pending;
    JsonReadOptions m_fieldOptions;  // of component entries
    // The component whose fields are being read.
    SceneObject* m_holder = nullptr;
    Component* m_component = nullptr;
    std::string m_componentType;
};

SceneObject* FileReader::ReadObject(const Json& entry, const EntryPlace& where, int depth, const Place& place) {
    if (!entry.is_object()) {
        Error(where.Text(), "", "", "expected an object entry {\"name\": ...}, found " + DescribeJson(entry));
        return nullptr;
    }
    if (depth > kMaxObjectDepth) {
        Error(where.Text(), "", "",
              "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels are not read");
        return nullptr;
    }
    std::string name = "Object";
    bool hasName = false;
    if (auto it = entry.find("name"); it != entry.end()) {
        if (it->is_string()) name = it->get<std::string>(), hasName = true;
        else Error(where.Text(), "", "name", "expected a string, found " + DescribeJson(*it));
    }

    std::unique_ptr<SceneObject> made;
    const auto prefabIt = entry.find("prefab");
    const bool instance = prefabIt != entry.end();
    if (instance) {
        const Json& p = *prefabIt;
        std::string problem = "expected a prefab path such as \"prefabs/cup\", found " + DescribeJson(p);
        SceneObject* tpl = p.is_string() ? Template(p.get<std::string>(), true, problem) : nullptr;
        if (!tpl) {
            Error(where.Text(), "", "prefab", problem);
            return nullptr;
        }
        made = Platform::CloneTree(*tpl);
        if (hasName) made->SetName(name);
    } else {
        made = std::make_unique<SceneObject>(name);
    }
    SceneObject* obj = place(std::move(made));

    static const char* const kKeys[] = {"name", "active", "rect", "components", "children", "prefab"};
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (std::none_of(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return it.key() == k; }))
            Error(obj->Path(), "", it.key(),
                  "unknown key (expected name, active, rect, components, children or prefab)" +
                      DidYouMean(it.key(), std::vector<std::string>(std::begin(kKeys), std::end(kKeys))));

    if (auto it = entry.find("active"); it != entry.end()) {
        if (it->is_boolean()) obj->SetActive(it->get<bool>());
        else Error(obj->Path(), "", "active", "expected true or false, found " + DescribeJson(*it));
    }
    if (auto it = entry.find("rect"); it != entry.end()) {
        RectKeys keys = RectKeys::Of(*obj->GetRect());
        for (auto& [key, problem] : keys.Read(*it)) Error(obj->Path(), "rect", key, problem);
        keys.ApplyTo(*obj->GetRect());
    }
    if (auto it = entry.find("components"); it != entry.end()) {
        if (!it->is_array()) {
            Error(obj->Path(), "", "components", "expected a list [...], found " + DescribeJson(*it));
        } else {
            // A prefab instance's entries of a type apply to the prefab's components of that
            // type in order; entries beyond them add components.
            std::map<std::string, int> matchCounts;
            for (std::size_t i = 0; i < it->size(); ++i)
                ReadComponent((*it)[i], i, *obj, instance ? &matchCounts : nullptr);
        }
    }
    if (auto it = entry.find("children"); it != entry.end()) {
        if (!it->is_array()) {
            Error(obj->Path(), "", "children", "expected a list [...], found " + DescribeJson(*it));
        } else {
            const Place under = [obj](std::unique_ptr<SceneObject> child) { return obj->AddChild(std::move(child)); };
            for (std::size_t i = 0; i < it->size(); ++i)
                ReadObject((*it)[i], EntryPlace{obj, "children", i}, depth + 1, under);
        }
    }
    return obj;
}

void FileReader::ReadComponent(const Json& entry, std::size_t index, SceneObject& obj,
                               std::map<std::string, int>* matchCounts) {
    const auto slot = [index] { return "components[" + std::to_string(index) + "]"; };
    const auto typeIt = entry.is_object() ? entry.find("type") : entry.end();
    const Json* type = typeIt != entry.end() ? &*typeIt : nullptr;
    if (!type || !type->is_string()) {
        Error(obj.Path(), "", slot(), "expected a component {\"type\": \"Image\", ...}, found " + DescribeJson(entry),
              entry.dump());
        return;
    }
    const std::string typeName = type->get<std::string>();
    if (typeName == Platform::ElementRect::kTypeName) {
        // Also on a prefab instance, whose rect would otherwise match the entry.
        Error(obj.Path(), "", slot(), "the element rect is given by the object's \"rect\" key, not as a component");
        return;
    }
    Component* c = nullptr;
    if (matchCounts) {
        int k = (*matchCounts)[typeName]++;
        for (auto& existing : obj.Components())
            if (typeName == existing->TypeName() && k-- == 0) {
                c = existing.get();
                break;
            }
    }
    if (!c) {
        const ComponentRegistry& registry = ComponentRegistry::Instance();
        if (!registry.Has(typeName)) {
            Error(obj.Path(), "", slot(),
                  "unknown component type \"" + typeName + "\"" + DidYouMean(typeName, registry.Names()), entry.dump());
            return;
        }
        c = obj.AddComponent(registry.Create(typeName));
    }
    m_holder = &obj;
    m_component = c;
    m_componentType = typeName;
    for (auto& e : ReadFields(
             entry, [c](Platform::FieldVisitor& v) { c->VisitFields(v); }, m_fieldOptions)) {
        if (e.problem == "unknown field") {
            const std::size_t dot = e.field.rfind('.');
            const std::string record = dot == std::string::npos ? std::string() : e.field.substr(0, dot);
            const std::string key = dot == std::string::npos ? e.field : e.field.substr(dot + 1);
            e.problem += DidYouMean(key, FieldNamesAt(typeName, record));
        }
        // A record written as a plain value (a duration as a number): show the record's form.
        const std::string notRecord = "expected an object,";
        if (e.problem.compare(0, notRecord.size(), notRecord) == 0)
            if (const std::vector<std::string> names = FieldNamesAt(typeName, e.field); !names.empty()) {
                std::string form;
                for (const std::string& n : names) form += (form.empty() ? "{\"" : ", \"") + n + "\": ...";
                e.problem.insert(notRecord.size() - 1, " " + form + "}");
            }
        Error(obj.Path(), typeName, e.field, e.problem, e.leftOut);
    }
}

std::string FileReader::ReadReference(const Json& value, Platform::RefAccess&, int ordinal, const std::string& field) {
    if (value.is_string()) {
        if (!IsReferencePath(value.get<std::string>()))
            return "expected a reference such as \"@/A/B\", \"@./C\" or \"@../B\", found " + DescribeJson(value);
    } else if (value.size() != 1 || !value.contains("prefab") || !value.at("prefab").is_string()) {
        return "expected a template {\"prefab\": \"prefabs/name\"}, found " + DescribeJson(value);
    }
    m_pending.push_back({m_component, ordinal, &value, m_holder, m_componentType, field});
    return "";
}

SceneObject* FileReader::Template(const std::string& path, bool asInstance, std::string& problem) {
    // A prefab's own template reference to itself names the object being built (its copies
    // then name themselves); placing a prefab inside itself has no end.
    if (!asInstance && path == m_prefabPath && !roots.empty()) return roots.front();
    if (std::find(g_prefabsReading.begin(), g_prefabsReading.end(), path) != g_prefabsReading.end()) {
        std::string chain;
        for (auto& p : g_prefabsReading) chain += p + " -> ";
        problem = "prefab \"" + path + "\" contains itself (" + chain + path + ")";
        return nullptr;
    }
    if (!Platform::World::Current()) {
        problem = "no resources to load prefab \"" + path + "\" from";
        return nullptr;
    }
    Platform::Resources& res = Platform::Resources::Get();
    res.NotePrefabUse(path);  // also a missing one: its file may be written next
    if (res.FindFile(path, {".prefab.json"}).empty()) {
        problem = "no prefab \"" + path + "\" (" + path + ".prefab.json)";
        return nullptr;
    }
    SceneObject* tpl = res.LoadPrefab(path);
    if (!tpl) problem = "prefab \"" + path + "\" could not be read";
    return tpl;
}

// Walks a component's field list again and points its pending references at their targets.
class FileReader::Resolver final : public Platform::FieldVisitor {
public:
    Resolver(FileReader& reader, const PendingRef* first, const PendingRef* last)
        : m_r(reader), m_at(first), m_end(last) {}
    void VisitRef(const char*, Platform::RefAccess& ref) override {
        const int ordinal = m_ordinal++;
        if (m_at != m_end && m_at->ordinal == ordinal) m_r.Resolve(*m_at++, ref);
    }

private:
    FileReader& m_r;
    const PendingRef* m_at;
    const PendingRef* m_end;
    int m_ordinal = 0;
};

void FileReader::Resolve(const PendingRef& p, Platform::RefAccess& ref) {
    SceneObject* target = nullptr;
    const std::string& shown = p.value->is_string() ? p.value->get_ref<const std::string&>()
                                                    : p.value->at("prefab").get_ref<const std::string&>();
    if (p.value->is_string()) {
        target = ResolveReferencePath(shown, p.holder, roots);
        if (!target)
            return Error(p.holder->Path(), p.componentType, p.field, "reference \"" + shown + "\" names nothing");
    } else {
        std::string problem;
        target = Template(shown, false, problem);
        if (!target) return Error(p.holder->Path(), p.componentType, p.field, problem);
    }
    if (!ref.Set(target))
        Error(p.holder->Path(), p.componentType, p.field,
              "reference \"" + shown + "\" names " + target->Path() + ", which has no " + ref.TargetTypeName());
}

void FileReader::ResolveReferences() {
    // Pending references are in reading order: those of one component are together, by ordinal.
    for (std::size_t i = 0; i < m_pending.size();) {
        std::size_t j = i;
        while (j < m_pending.size() && m_pending[j].component == m_pending[i].component) ++j;
        Resolver resolver(*this, m_pending.data() + i, m_pending.data() + j);
        m_pending[i].component->VisitFields(resolver);
        i = j;
    }
    m_pending.clear();
}

}  // namespace

bool ReadScene(const std::string& file, const std::string& text, Platform::ObjectList& into,
               std::vector<SceneError>* errors) {
    ErrorListScope scope(errors);
    into.file = file;
    std::optional<Json> root = Parse(file, text);
    if (!root) return false;
    for (auto it = root->begin(); it != root->end(); ++it) {
        if (it.key() == "name") {
            if (!it->is_string()) Report(file, "", "", "name", "expected a string, found " + DescribeJson(*it));
        } else if (it.key() != "objects") {
            Report(file, "", "", it.key(),
                   "unknown key (expected name or objects)" + DidYouMean(it.key(), {"name", "objects"}));
        }
    }
    FileReader reader(file, "");
    if (auto it = root->find("objects"); it != root->end()) {
        if (!it->is_array()) {
            Report(file, "", "", "objects", "expected a list [...], found " + DescribeJson(*it));
        } else {
            const FileReader::Place place = [&](std::unique_ptr<SceneObject> obj) {
                SceneObject* raw = into.Add(std::move(obj));
                reader.roots.push_back(raw);
                return raw;
            };
            for (std::size_t i = 0; i < it->size(); ++i)
                reader.ReadObject((*it)[i], EntryPlace{nullptr, "objects", i}, 0, place);
        }
    }
    reader.ResolveReferences();
    return true;
}

std::unique_ptr<SceneObject> ReadPrefab(const std::string& prefabPath, const std::string& text,
                                        std::vector<SceneError>* errors) {
    ErrorListScope scope(errors);
    const std::string file = prefabPath + ".prefab.json";
    std::optional<Json> json = Parse(file, text);
    if (!json) return nullptr;
    g_prefabsReading.push_back(prefabPath);
    FileReader reader(file, prefabPath);
    std::unique_ptr<SceneObject> root;
    reader.ReadObject(*json, EntryPlace{}, 0, [&](std::unique_ptr<SceneObject> obj) {
        root = std::move(obj);
        reader.roots.push_back(root.get());
        return root.get();
    });
    reader.ResolveReferences();
    g_prefabsReading.pop_back();
    return root;
}

std::string SceneFileName(const std::string& sceneName) { return "scenes/" + sceneName + ".scene.json"; }

bool LoadSceneFile(const std::string& sceneName, Platform::ObjectList& into, std::vector<SceneError>* errors) {
    const std::string file = Platform::Resources::Get().FindFile("scenes/" + sceneName + ".scene", {".json"});
    if (file.empty()) return false;
    const std::optional<std::string> text = Platform::ReadContentText(file);
    if (!text) {
        ErrorListScope scope(errors);
        Report(SceneFileName(sceneName), "", "", "", "could not be read");
        return false;
    }
    return ReadScene(SceneFileName(sceneName), *text, into, errors);
}

std::string PrefabPathOf(const SceneObject& templateRoot) {
    auto it = g_prefabPaths.find(&templateRoot);
    if (it == g_prefabPaths.end() || !Platform::World::Current()) return {};
    // Entries of worlds that are gone may name an object that merely has the same address.
    Platform::Resources& res = Platform::Resources::Get();
    if (res.Templates().IndexOf(&templateRoot) < 0 || res.LoadPrefab(it->second) != &templateRoot) return {};
    return it->second;
}

void Install(Platform::World& world) {
    world.Scenes().SetSceneBuilder(
        [](const std::string& name, Platform::ObjectList& into) { return LoadSceneFile(name, into); });
    world.GetResources().SetPrefabParser([](const std::string& path, const std::string& text) {
        std::unique_ptr<SceneObject> obj = ReadPrefab(path, text);
        if (obj) g_prefabPaths[obj.get()] = path;
        return obj;
    });
}

}  // namespace Brisolen::Scene
