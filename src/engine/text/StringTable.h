#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace pelmora {

using StringTable = std::map<std::string, std::string, std::less<>>;

/// Joins the JSON files of a folder. Throws `AssetError` for a damaged one, and for a key with two different texts.
StringTable ReadStringTable(const std::filesystem::path& folder);

} // namespace pelmora
