#pragma once

#include "engine/math/Geometry.h"
#include "engine/ui/Label.h"

namespace pelmora {

/// Writes a picked place into a popup: through the localiser when there is one, else plainly into the label.
inline void ShowLocation(LatLon place, LocalizedText* localizer, Label* label) {
    if (!localizer) return SetText(label, Format("Lat: {0:0.00}, Lon: {1:0.00}", place.latitude, place.longitude));
    localizer->arguments = {{"", place.latitude}, {"", place.longitude}};
    localizer->Refresh();
}

} // namespace pelmora
