/*
 * Picks the data folder, makes it if need be, and holds an exclusive lock on a file in it until
 * destruction.
 */
#include "engine/platform/DataFolder.h"

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

namespace pelmora {
namespace {

std::filesystem::path UsualPlace() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(nullptr, "EarthPelmora"), SDL_free);
    if (!path) throw std::runtime_error("No data folder can be made in your home. Name one with --data-dir.");
    return path.get();
}

} // namespace

DataFolder::DataFolder(const std::filesystem::path& wanted)
    : path(wanted.empty() ? UsualPlace() : std::filesystem::absolute(wanted)) {
    // An error here can be ignored: without a usable folder `access` fails below and `lock` stays
    // at -1.
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    // Close-on-exec stops a program started from the game from inheriting the descriptor and
    // keeping the lock alive.
    if (access(path.c_str(), W_OK) == 0) lock = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0)
        throw std::runtime_error(fmt::format(
            "The data folder {} cannot be written to. Allow that, or name another with --data-dir.", path.string()));

    // Any other failure means a file system without locks, which is no reason not to play.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // No destructor runs for a constructor that throws, so the descriptor is closed by hand.
        close(lock);
        throw std::runtime_error(fmt::format(
            "The game is already running on {}. Close it, or name another folder with --data-dir.", path.string()));
    }
}

DataFolder::~DataFolder() {
    close(lock);
}

} // namespace pelmora
