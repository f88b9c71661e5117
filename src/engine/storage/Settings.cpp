#include "engine/storage/Settings.h"

#include "engine/storage/Assets.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace pelmora {
namespace {

template <class T>
T Read(std::string_view path) {
    try {
        static const auto settings = nlohmann::json::parse(Assets::ReadSource("settings.json"));
        std::string pointer = fmt::format("/{}", path);
        std::ranges::replace(pointer, '.', '/');
        return settings.at(nlohmann::json::json_pointer(pointer)).get<T>();
    } catch (const nlohmann::json::exception&) {
        throw AssetError(fmt::format("{} has no usable \"{}\". Mend it, or run git restore assets.",
                                     (Assets::SourceFolder() / "settings.json").string(), path));
    }
}

} // namespace

std::string Settings::Text(std::string_view path) {
    return Read<std::string>(path);
}

int Settings::Int(std::string_view path) {
    return Read<int>(path);
}

bool Settings::Flag(std::string_view path) {
    return Read<bool>(path);
}

} // namespace pelmora
