#pragma once

#include "core/cities/Casualties.h"
#include "engine/math/Geometry.h"
#include "engine/ui/Label.h"

namespace pelmora {

/// A report page of two halves, of which a quake fills one and leaves dashes in the other.
struct EarthquakeReport {
    Ref<Label> Epicenter, MainCity, MainCountry, Magnitude, AffectedCity, EarthquakeDeath, EarthquakeInjury;
    Ref<Label> TsunamiMagnitude, Reach, TotalCoastline, TunamiDeath, TunamiInjury;

    void ShowEarthquake(const RegionCasualtySummary& summary, LatLon epicenter, float magnitude) const;
    void ShowTsunami(const TsunamiImpactSummary& summary, float magnitude) const;

private:
    void Reset() const;
};

} // namespace pelmora
