#pragma once

#include <string>

namespace pelmora {

/// A disaster that goes on killing, and shrinks what the planet can feed, for a number of days.
struct DisasterInstance {
    std::string name = "Unnamed Hazard";
    double durationDays = 0;
    double elapsedDays = 0;
    float immediateShockPercent = 0; ///< Added to the population at once, so negative for a loss.
    float extraMortalityPerYear = 0;
    float capacityLossRatio = 0;

    static DisasterInstance Make(std::string name, double durDays, float shockPct, float extraMortPerYr,
                                 float kLossRatio) {
        return {std::move(name), durDays, 0, shockPct, extraMortPerYr, kLossRatio};
    }
    bool IsActive() const { return durationDays > 0 && elapsedDays < durationDays; }
};

} // namespace pelmora
