#pragma once

#include "core/environment/GameConfig.h"

#include <optional>

namespace pelmora {

/// The eased surface temperature that the parameter panel shows, so that the picture agrees with the figure.
/// The scene sets it to read the panel's `curSurfaceTempK`.
using DisplayedTemperature = std::function<float()>;

/// In kelvin: the panel's, else the model's.
inline std::optional<float> SurfaceTemperature(const DisplayedTemperature& panel, const GameConfig* model) {
    if (panel) return panel();
    return model ? std::optional(model->surfaceTemp_K) : std::nullopt;
}

} // namespace pelmora
