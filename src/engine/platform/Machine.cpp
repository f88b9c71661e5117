/*
 * Gathers what the game needs to know of the machine into one `Device`, and tunes the C allocator.
 * The clock is handed over as a function to be asked again, while the other values are read once.
 * The identifier is looked for in the data folder first, then derived from the system's, and drawn
 * at random as the last resort.
 */
#include "engine/platform/Machine.h"

#include "engine/platform/Window.h"
#include "engine/storage/Files.h"

#include <SDL.h>
#include <ctime>
#include <fmt/core.h>
#include <malloc.h>
#include <sstream>
#include <xxhash.h>

namespace pelmora {
namespace {

/// Empty when the file cannot be read, or is far longer than an identifier.
std::string FirstLine(const std::filesystem::path& file) {
    std::istringstream text(ReadFile(file, 4096).value_or(""));
    std::string line;
    std::getline(text, line);
    return line;
}

std::string PreferredLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
    // No locale, or one without a language, counts as English; a missing country leaves the
    // language alone, as in "de" beside "de-AT".
    if (!locale || !locale->language) return "en";
    return locale->country ? fmt::format("{}-{}", locale->language, locale->country) : locale->language;
}

std::chrono::minutes UtcOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_gmtoff` is in seconds east of UTC and includes summer time: 19800 becomes 330 minutes.
    return std::chrono::minutes(local.tm_gmtoff / 60);
}

} // namespace

Device DescribeMachine(const std::filesystem::path& dataFolder) {
    const std::string_view system = SDL_GetPlatform();
    return {.utcNow = [] { return Device::Clock::now(); },
            .utcOffset = UtcOffset(),
            .language = PreferredLanguage(),
            .identifier = StableIdentifier(dataFolder),
            .dataFolder = dataFolder,
            .random = Random(std::random_device()()),
            .isMobile = system == "Android" || system == "iOS",
            .processorCount = SDL_GetCPUCount(),
            .graphicsMemoryMb = Window::GraphicsMemoryMb()};
}

std::string StableIdentifier(const std::filesystem::path& dataFolder, const std::filesystem::path& machineIdFile) {
    const std::filesystem::path keptFile = dataFolder / "device-id";
    if (std::filesystem::exists(keptFile)) {
        if (std::string kept = FirstLine(keptFile); !kept.empty()) return kept;
        // A kept file that gives nothing stops the start, since drawing a new identifier would
        // silently replace the old one.
        throw std::runtime_error(
            fmt::format("{} cannot be read. Restore it, or name another folder with --data-dir.", keptFile.string()));
    }

    // The system's own is not to be shown to others, so the game has one that is derived from it.
    if (const std::string machine = FirstLine(machineIdFile); machine.size() == 32) {
        // The result is not saved, so a change to the salt, the hash or the format would give the
        // machine another identifier.
        const std::string salted = "EarthPelmora" + machine;
        const XXH128_hash_t hash = XXH3_128bits(salted.data(), salted.size());
        return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
    }

    std::random_device draw;
    // Four draws of 32 bits, padded with zeros, make 32 digits like the derived one. `FirstLine`
    // drops the newline again when it is read back.
    std::string made = fmt::format("{:08x}{:08x}{:08x}{:08x}", draw(), draw(), draw(), draw());
    if (!WriteFileAtomically(keptFile, made + '\n'))
        throw std::runtime_error(
            fmt::format("{} cannot be written. Make room, or name another folder with --data-dir.", keptFile.string()));
    return made;
}

void KeepFreedMemory() {
#ifdef __GLIBC__
    // Blocks below this size come from the heap instead of a mapping of their own, which would go
    // back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 32 << 20); // The most that it takes.
    // The heap's free top is handed back once it passes 256 MiB, and the heap grows by 64 MiB more
    // than was asked.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
#endif
}

} // namespace pelmora
