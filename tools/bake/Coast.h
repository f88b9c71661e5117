#pragma once

#include "Sources.h"

namespace pelmora::bake {

/// 1 inland and -1 at sea, passing smoothly through 0 on the coast within about three texels, so that bilinear
/// filtering finds the outline between the texels. Ice shelves count as land, and every city stands on land.
Field LandField(const Sources& sources, int width, int height);

} // namespace pelmora::bake
