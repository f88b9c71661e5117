#pragma once

#include "Sources.h"

namespace pelmora::bake {

/// The Earth's clouds, from 0 for clear sky to 1 for thick cloud.
Field CloudCover(const Sources& sources);

} // namespace pelmora::bake
