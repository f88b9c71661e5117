#pragma once

#include <cstdint>

namespace pelmora {

/// The frame's clock, in seconds. `World` writes it; everyone else only reads, but for `scale`.
struct Time {
    static constexpr float fixedDelta = 0.02f; ///< Of one physics step.
    static constexpr float maxDelta = 0.1f; ///< A longer frame slows the game down instead of making it jump.

    static inline float scale = 1;
    static inline float delta = 0; ///< Scaled; `fixedDelta` during a physics step.
    static inline float realDelta = 0;
    static inline double now = 0; ///< Scaled, since the world began.
    static inline double realNow = 0;
    static inline std::int64_t frame = 0;
};

} // namespace pelmora
