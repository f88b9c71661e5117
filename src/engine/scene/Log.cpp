/*
 * Formats a line once, prints it if wanted, then hands the same text to the listeners of `OnLine`.
 */
#include "engine/scene/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace pelmora {

void Log::Write(LogLevel level, fmt::string_view pattern, fmt::format_args args) {
    static spdlog::logger logger = [] {
        spdlog::logger made("pelmora", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%^%l%$: %v");
        return made;
    }();
    // Indexed by `LogLevel`, so the order here must follow that enumeration.
    constexpr std::array levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};

    const std::string line = fmt::vformat(pattern, args);
    if (printed) logger.log(levels.at(static_cast<std::size_t>(level)), spdlog::string_view_t(line));
    OnLine(level, line);
}

} // namespace pelmora
