/*
 * Stores log lines as they come and lets steps match them in order, through a cursor that only
 * moves forward.
 */
#include "LogWatch.h"

namespace pelmora {

LogWatch::LogWatch() {
    Log::printed = false;
    Log::OnLine.Add(this, [this](LogLevel level, std::string_view text) {
        lines.push_back({std::string(text), scriptLine, level == LogLevel::Error});
        if (level != LogLevel::Info)
            fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", text);
    });
}

bool LogWatch::Match(const std::function<bool(const std::string&)>& fits) {
    while (next < lines.size() && !fits(lines[next].text)) ++next;
    if (next == lines.size()) return false;
    // The span starts at the matched line, before next steps past it. Fitting errors logged after
    // it are forgiven too, but those skipped on the way stay unexpected.
    for (Line& line : std::span(lines).subspan(next++))
        if (line.unexpected && fits(line.text)) line.unexpected = false;
    return true;
}

const LogWatch::Line* LogWatch::FirstUnexpected() const {
    const auto line = std::ranges::find(lines, true, &Line::unexpected);
    return line == lines.end() ? nullptr : &*line;
}

} // namespace pelmora
