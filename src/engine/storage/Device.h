#pragma once

#include "engine/math/Random.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace pelmora {

/// All that the game knows of the machine it runs on. The defaults are a fixed, made-up machine for tests.
struct Device {
    using Clock = std::chrono::system_clock;

    std::function<Clock::time_point()> utcNow = [] { return Clock::time_point(std::chrono::seconds(1'750'000'000)); };
    std::chrono::minutes utcOffset{0};
    std::string language = "en"; ///< A tag such as "ko" or "zh-TW".
    std::string identifier = "test-device"; ///< Must not change between runs: the wallet's key comes from it.
    std::filesystem::path dataFolder;
    Random random{1};

    bool isMobile = false;
    bool isOnline = true; ///< Whether the ad and consent providers can be reached; the local ones always can.
    int processorCount = 8;
    int graphicsMemoryMb = 4000;
    int shaderLevel = 45;

    static Device& Get();

    std::chrono::year_month_day LocalDate() const {
        return std::chrono::floor<std::chrono::days>(utcNow() + utcOffset);
    }
};

} // namespace pelmora
