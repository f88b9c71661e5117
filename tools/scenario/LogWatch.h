#pragma once

#include "engine/scene/Log.h"

namespace pelmora {

/// Keeps the game's log lines for the steps to match, and prints the warnings and errors.
class LogWatch : public Referable {
public:
    struct Line {
        std::string text;
        int scriptLine = 0; ///< Of the step that was running.
        bool unexpected = false; ///< An error that no step has matched.
    };

    int scriptLine = 0;

    LogWatch();

    /// Whether a line after the last match fits. The errors that fit are then expected.
    bool Match(const std::function<bool(const std::string&)>& fits);
    const Line* FirstUnexpected() const;

private:
    std::vector<Line> lines;
    std::size_t next = 0;
};

} // namespace pelmora
