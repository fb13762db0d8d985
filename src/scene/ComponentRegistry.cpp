/*
 * Keeps one process-wide table from type names to factories, filled by the registrars'
 * constructors and read to create components by name.
 */
#include "scene/ComponentRegistry.h"

#include <cassert>

namespace Brisolen::Scene {

ComponentRegistry& ComponentRegistry::Instance() {
    // Built on first use, so registrars in other source files can run in whatever order static
    // initialisation takes.
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Register(const std::string& name, Factory factory) {
    [[maybe_unused]] const bool added = m_factories.emplace(name, std::move(factory)).second;
    assert(added && "component type registered twice");
}

std::unique_ptr<Platform::Component> ComponentRegistry::Create(const std::string& name) const {
    auto it = m_factories.find(name);
    return it == m_factories.end() ? nullptr : it->second();
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    for (auto& [name, f] : m_factories) out.push_back(name);
    return out;
}

}  // namespace Brisolen::Scene
