#pragma once

#include "engine/scene/Event.h"

#include <fmt/core.h>
#include <string_view>

namespace pelmora {

enum class LogLevel { Info, Warning, Error };

/// Lines go to standard error, and take fmt's patterns. Each opens with its component's tag, as in "[SIM]".
class Log {
public:
    /// Information lines are made only while this is set.
    static inline bool verbose = false;
    /// Off where the lines are read through `OnLine` instead.
    static inline bool printed = true;
    static inline Event<LogLevel, std::string_view> OnLine;

    template <class... Args>
    static void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
        Write(LogLevel::Warning, pattern, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> pattern, Args&&... args) {
        Write(LogLevel::Error, pattern, fmt::make_format_args(args...));
    }
    /// Call it through `LOG_INFO`.
    template <class... Args>
    static void Info(fmt::format_string<Args...> pattern, Args&&... args) {
        Write(LogLevel::Info, pattern, fmt::make_format_args(args...));
    }

private:
    static void Write(LogLevel level, fmt::string_view pattern, fmt::format_args args);
};

} // namespace pelmora

/// A macro so that the arguments cost nothing while information lines are off: many are logged every frame.
#define LOG_INFO(...) (::pelmora::Log::verbose ? ::pelmora::Log::Info(__VA_ARGS__) : void())
