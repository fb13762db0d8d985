#pragma once
// The component types that scene files can name, by class name. Concrete component classes
// declare BRISOLEN_COMPONENT(T) in their body and register once, in their source file:
//   BRISOLEN_REGISTER_COMPONENT(Brisolen::Zarlo::ZrlDraggable)
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace Brisolen::Scene {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Platform::Component>()>;

    static ComponentRegistry& Instance();

    // Asserts on a second registration of the same name.
    void Register(const std::string& name, Factory factory);
    bool Has(const std::string& name) const { return m_factories.count(name) != 0; }
    // A new component with default fields, or none for an unknown name.
    std::unique_ptr<Platform::Component> Create(const std::string& name) const;
    // Every registered name, sorted.
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Factory> m_factories;
};

template <class T>
struct ComponentRegistrar {
    ComponentRegistrar() {
        ComponentRegistry::Instance().Register(T::kTypeName, [] { return std::make_unique<T>(); });
    }
};

}  // namespace Brisolen::Scene

#define BRISOLEN_REGISTRY_CONCAT2(a, b) a##b
#define BRISOLEN_REGISTRY_CONCAT(a, b) BRISOLEN_REGISTRY_CONCAT2(a, b)
#define BRISOLEN_REGISTER_COMPONENT(T)                                                                    \
    static const ::Brisolen::Scene::ComponentRegistrar<T> BRISOLEN_REGISTRY_CONCAT(s_componentRegistrar_, \
                                                                                   __COUNTER__){};
