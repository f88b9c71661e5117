#pragma once

#include <filesystem>

namespace pelmora {

/// Where the game keeps what outlasts a run. No other copy of the game can have the folder while this lives.
class DataFolder {
public:
    /// Makes it if need be; an empty path stands for the user's usual place. Throws one line that says what to do when
    /// it cannot be written to or is taken.
    explicit DataFolder(const std::filesystem::path& wanted);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path PreferencesFile() const { return path / "preferences.json"; }

private:
    std::filesystem::path path;
    int lock = -1; ///< A file descriptor, so that the lock ends with the process however that ends.
};

} // namespace pelmora
