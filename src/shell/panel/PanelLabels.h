#pragma once

#include "engine/ui/Label.h"

namespace pelmora {

/// Where the parameter panel shows its figures. Any may be unset.
struct PanelLabels {
    Ref<Label> coinText, population;
    Ref<Label> massInput, radiusInput, coreTempInput, orbPeriodInput;
    Ref<Label> volumeInput, densityInput, surfaceGravityInput, escapeVelocityInput;
    Ref<Label> surfaceTempCInput, seaTempCInput, pressureInput, co2ppmInput;
    Ref<Label> rotSpeedInput, rotPeriodInput;
    // As multiples of the Earth's.
    Ref<Label> massScaleOutput, radiusScaleOutput;
    Ref<Label> volumeScaleOutput, densityScaleOutput, gravityScaleOutput, escapeVelScaleOutput;
    std::string mantissaFormat = "0.#####"; ///< Of the mass.
};

} // namespace pelmora
