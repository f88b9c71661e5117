#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace pelmora {

/// A component whose operations the scene may choose by name: the reward of an ad, or what follows consent.
class NamedOperations {
public:
    struct Operation {
        std::string name;
        std::function<void()> call;
    };

    virtual ~NamedOperations() = default;
    virtual std::vector<Operation> Operations() = 0;

    /// None for null, or for a component that offers none.
    static std::vector<Operation> Of(Component* component) {
        auto* named = dynamic_cast<NamedOperations*>(component);
        return named ? named->Operations() : std::vector<Operation>();
    }
    /// Tells whether the component has that operation.
    static bool Call(Component* component, std::string_view name) {
        const std::vector<Operation> all = Of(component);
        const auto found = std::ranges::find(all, name, &Operation::name);
        if (found != all.end()) found->call();
        return found != all.end();
    }
};

} // namespace pelmora
