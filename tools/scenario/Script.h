#pragma once

#include <filesystem>
#include <fmt/core.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pelmora {

/// Ends the run; the player adds the line's number.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> pattern, Args&&... args) {
    throw std::runtime_error(fmt::format(pattern, std::forward<Args>(args)...));
}

/// One line of a script.
struct Step {
    int line = 0;
    std::string verb;
    std::vector<std::string> words; ///< Those after the verb.

    /// These fail when the word is something else.
    float Number(std::size_t index) const;
    int Count(std::size_t index) const;
};

std::optional<int> ParseInteger(std::string_view word);

/// A file that a script names, such as a shot: the name may hold folders, but must not be absolute or climb out of
/// `folder`.
std::filesystem::path PathInside(const std::filesystem::path& folder, std::string_view name);

/// So many steps take hours to play; more is a slip, which would take all the memory before a step is played.
constexpr std::size_t mostSteps = 100'000;

/// Blanks part the words, except between double quotes, and a word that opens with # begins a comment. A backslash
/// stays as it is, for the patterns' sake, but \" is a quote. The steps from "repeat N" to "end" are played N times, up
/// to `mostSteps` in all.
std::vector<Step> ReadScript(const std::filesystem::path& file);

} // namespace pelmora
