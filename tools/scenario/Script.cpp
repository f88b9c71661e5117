/*
 * Turns a script's text into the flat list of steps that the player goes through. ReadScript
 * splits each line into words, makes the first the verb, and hands the steps to Unrolled, which
 * replaces the repeat blocks with copies. Verbs other than repeat and end pass through unchecked.
 * Step's own methods turn words into numbers later, when a step asks for them.
 */
#include "Script.h"

#include "engine/storage/Files.h"

#include <algorithm>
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
    // The number must fill the whole word: "12" is read, while "12x", an empty word or one too
    // large for T gives nothing.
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
        // Inside a word # is an ordinary character, so a#b stays whole.
        if (!inWord && line[i] == '#') break;
        // A word begins at its first character, even a quote, so "" yields an empty word instead
        // of none.
        if (!std::exchange(inWord, true)) words.emplace_back();
        // An escaped quote never gets here as a quote: its backslash is met first, and ++i steps
        // over both characters, leaving quoted as it was.
        if (line[i] == '"')
            quoted = !quoted;
        else
            words.back() += line.substr(i).starts_with("\\\"") ? line[++i] : line[i];
    }
    return quoted ? std::nullopt : std::optional(words);
}

/// Where a block opened, and how often it is played.
struct OpenBlock {
    std::size_t begin;
    int count;
    int line;
};

/// Writes out each block from "repeat N" to its "end" N times; the copies keep the lines they stand on.
std::vector<Step> Unrolled(const std::vector<Step>& written, const std::filesystem::path& file) {
    std::vector<Step> steps;
    std::vector<OpenBlock> open;
    for (const Step& step : written) {
        if (step.verb == "repeat") {
            if (step.words.size() != 1) Fail("{}:{}: repeat takes one count", file.string(), step.line);
            const int count = ParseInteger(step.words[0]).value_or(-1);
            if (count < 1) Fail("{}:{}: \"{}\" is not a count of 1 or more", file.string(), step.line, step.words[0]);
            open.push_back({steps.size(), count, step.line});
        } else if (step.verb == "end") {
            if (open.empty()) Fail("{}:{}: end without a repeat", file.string(), step.line);
            // The innermost block closes first and is already unrolled when the outer one is
            // copied: a repeat 2 around "a" and a repeat 3 of "b" gives a b b b a b b b.
            const auto [begin, count, line] = open.back();
            open.pop_back();
            // A block played once, or one without steps, is already written out. Any other copies at least as many
            // steps as it adds, so the unrolling takes time in step with the script that it makes, however deep the
            // blocks are nested.
            if (count == 1 || steps.size() == begin) continue;
            // Checked before anything is copied. With 10 steps so far, a block from index 4 and a
            // count of 3, the result is 10 + 6 * 2 = 22 steps.
            if (steps.size() + (steps.size() - begin) * static_cast<std::size_t>(count - 1) > mostSteps)
                Fail("{}:{}: the repeat would make the script longer than {} steps", file.string(), line, mostSteps);
            // The block is copied out first, because a vector must not be given a range of its own
            // elements to insert, and growing would move them.
            const std::vector<Step> block(steps.begin() + static_cast<std::ptrdiff_t>(begin), steps.end());
            for (int copy = 1; copy < count; ++copy) steps.insert(steps.end(), block.begin(), block.end());
        } else {
            steps.push_back(step);
        }
    }
    if (!open.empty()) Fail("{}: a repeat has no end", file.string());
    return steps;
}

} // namespace

float Step::Number(std::size_t index) const {
    const std::optional<float> number = Parse<float>(words.at(index));
    // The parser also accepts "inf" and "nan", which would pass as numbers without the test for
    // finite.
    if (!number || !std::isfinite(*number)) Fail("\"{}\" is not a number", words.at(index));
    return *number;
}

int Step::Count(std::size_t index) const {
    const int count = ParseInteger(words.at(index)).value_or(-1);
    if (count < 0) Fail("\"{}\" is not a count", words.at(index));
    return count;
}

std::filesystem::path PathInside(const std::filesystem::path& folder, std::string_view name) {
    const std::filesystem::path relative(name);
    if (relative.empty() || relative.has_root_path()) Fail("\"{}\" is not a name within {}", name, folder.string());
    // Any ".." part is refused, even in "a/../b", which would end up inside the folder.
    if (std::ranges::find(relative, "..") != relative.end()) Fail("\"{}\" climbs out of {}", name, folder.string());
    return folder / relative;
}

std::optional<int> ParseInteger(std::string_view word) {
    return Parse<int>(word);
}

std::vector<Step> ReadScript(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) Fail("{} cannot be read", file.string());

    std::vector<Step> written;
    std::istringstream lines(*text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank and comment lines are counted too, so that messages name the line as an editor
        // shows it.
        ++number;
        const auto words = SplitWords(line);
        if (!words) Fail("{}:{}: a quote is not closed", file.string(), number);
        if (!words->empty()) written.push_back({number, words->front(), {words->begin() + 1, words->end()}});
    }
    return Unrolled(written, file);
}

} // namespace pelmora
