/*
 * Merges the JSON files of one folder into a single sorted table, and throws at the first thing
 * wrong instead of returning part of it.
 */
#include "engine/text/StringTable.h"

#include "engine/storage/Assets.h"
#include "engine/storage/Files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace pelmora {
namespace {

[[noreturn]] void Refuse(const std::filesystem::path& path, std::string_view reason) {
    throw AssetError(fmt::format("{} {}. Restore it with \"git restore assets\".", path.string(), reason));
}

} // namespace

StringTable ReadStringTable(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) Refuse(folder, "is missing");
    StringTable table;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".json") continue;
        const std::optional<std::string> text = ReadFile(file.path(), Assets::mostSourceBytes);
        if (!text) Refuse(file, "cannot be read");
        // With exceptions off, broken JSON gives a discarded value. That is no object either, so
        // the check below catches both.
        const auto entries = nlohmann::json::parse(*text, nullptr, false);
        if (!entries.is_object()) Refuse(file, "is damaged");
        for (const auto& [key, value] : entries.items()) {
            if (!value.is_string()) Refuse(file, fmt::format("has no text for \"{}\"", key));
            const auto& text = value.get_ref<const std::string&>();
            // `emplace` keeps an entry that is already there and returns it. The same text twice
            // therefore passes, while a different one is refused, as the order in which the folder
            // lists its files would otherwise pick the winner.
            if (table.emplace(key, text).first->second != text)
                Refuse(file, fmt::format("gives \"{}\" another text than a file beside it does", key));
        }
    }
    return table;
}

} // namespace pelmora
