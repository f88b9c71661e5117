#pragma once

#include <string>
#include <string_view>

namespace pelmora {

/// The values of assets/settings.json, by dotted path such as "share.androidLink". A missing one throws `AssetError`.
struct Settings {
    static std::string Text(std::string_view path);
    static int Int(std::string_view path);
    static bool Flag(std::string_view path);
};

} // namespace pelmora
