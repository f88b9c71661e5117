#include "Script.h"

#include "engine/storage/Files.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

namespace pelmora {
namespace {

template <class T>
std::optional<T> Parse(std::string_view word) {
    T value{};
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
    return failure == std::errc() && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

/// Nothing when a quote is left open.
std::optional<std::vector<std::string>> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    bool quoted = false, inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!quoted && std::string_view(" \t\r").find(line[i]) != std::string_view::npos) {
            inWord = false;
            continue;
        }
        if (!inWord && line[i] == '#') break;
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (line[i] == '"')
            quoted = !quoted;
        else
            words.back() += line.substr(i).starts_with("\\\"") ? line[++i] : line[i];
    }
    return quoted ? std::nullopt : std::optional(words);
}

} // namespace

float Step::Number(std::size_t index) const {
    const std::optional<float> number = Parse<float>(words.at(index));
    if (!number || !std::isfinite(*number)) Fail("\"{}\" is not a number", words.at(index));
    return *number;
}

int Step::Count(std::size_t index) const {
    const int count = ParseInteger(words.at(index)).value_or(-1);
    if (count < 0) Fail("\"{}\" is not a count", words.at(index));
    return count;
}

std::optional<int> ParseInteger(std::string_view word) {
    return Parse<int>(word);
}

std::vector<Step> ReadScript(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) Fail("{} cannot be read", file.string());

    std::vector<Step> steps;
    std::istringstream lines(*text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const auto words = SplitWords(line);
        if (!words) Fail("{}:{}: a quote is not closed", file.string(), number);
        if (!words->empty()) steps.push_back({number, words->front(), {words->begin() + 1, words->end()}});
    }
    return steps;
}

} // namespace pelmora
