#pragma once

#include "engine/services/Service.h"

#include <string>
#include <variant>

namespace pelmora {

class Analytics : public Service<Analytics> {
public:
    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t> value;
    };

    /// Answers on a later frame whether everything that it needs is there.
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
};

} // namespace pelmora
