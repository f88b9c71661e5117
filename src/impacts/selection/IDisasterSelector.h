#pragma once

#include <cstdint>

namespace pelmora {

enum class DisasterType : std::int32_t { None, Meteor, Earthquake, Nuclear, WaterPlanet, Cyclone };

/// A launcher whose pick `DisasterSelectionManager` arms on request.
class IDisasterSelector {
public:
    virtual ~IDisasterSelector() = default;

    virtual DisasterType Type() const = 0;
    virtual void BeginTargetSelection() = 0;
    /// Ends the pick, or the confirmation that followed it, without launching.
    virtual void CancelTargetSelection() = 0;
};

} // namespace pelmora
