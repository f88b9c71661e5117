#pragma once

#include "engine/services/Analytics.h"

namespace pelmora {

/// Writes events to the log and nowhere else.
class LogAnalytics : public Analytics {
public:
    bool available = true;

    void CheckDependencies(std::function<void(bool)> done) override;
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;
};

} // namespace pelmora
