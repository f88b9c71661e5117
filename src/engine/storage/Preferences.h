#pragma once

#include "engine/scene/Event.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

/// Small values that outlast a run. A key holds an integer or a text; reading it as the other gives the fallback.
class Preferences {
public:
    /// Raised by each save that fails.
    static inline Event<> OnSaveFailed;

    /// Forgets everything and reads `file`. One that cannot be read, is far larger than the store grows, or holds
    /// more than integers of `int` and texts at its top, is set aside, never overwritten.
    /// With an empty path the values stay in memory.
    static void Open(const std::filesystem::path& file);
    /// Replaces the file atomically, and tells whether that worked. It also happens at a clean exit.
    static bool Save();
    /// Writes the file even when nothing changed, to learn whether what must be stored can be.
    static bool SaveEvenUnchanged();
    /// For a value that its reader cannot use: the file is set aside as a damaged one is, and the key forgotten.
    static void Reject(std::string_view key);
    /// Where the file that `Open` could not use now lies: nothing when it read the file or found none.
    static std::optional<std::filesystem::path> UnreadAtOpen();
    /// The text that the file which `Open` could not use held under `key`, where that can still be read from it.
    static std::optional<std::string> Salvage(std::string_view key);

    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void Remove(std::string_view key);
};

} // namespace pelmora
