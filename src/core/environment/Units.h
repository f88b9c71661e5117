#pragma once

namespace pelmora {

constexpr float zeroCelsius_K = 273.15f;
constexpr double daysPerYear = 365.25; ///< The year in which the climate and the seas count time.

constexpr float ToCelsius(float kelvin) {
    return kelvin - zeroCelsius_K;
}

} // namespace pelmora
