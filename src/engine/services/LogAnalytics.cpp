/*
 * Answers the dependency check from a plain flag and writes each event as one log line.
 */
#include "engine/services/LogAnalytics.h"

#include "engine/scene/Log.h"

namespace pelmora {

void LogAnalytics::CheckDependencies(std::function<void(bool)> done) {
    // `available` is read when the callback runs, not when the check was asked for.
    After(0, [this, done = std::move(done)] { done(available); });
}

void LogAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    std::string line(name);
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); }, parameter.value);
    LOG_INFO("[Analytics] {}", line);
}

} // namespace pelmora
