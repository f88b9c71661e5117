/*
 * Fills one half of a shared page for a quake on land or for a tsunami. Both entry points begin
 * with `Reset`, which puts dashes in both halves, and then overwrite only their own labels, so
 * figures of the other kind cannot linger.
 */
#include "impacts/reports/EarthquakeReport.h"

#include "impacts/reports/CasualtyReport.h"

namespace pelmora {

void EarthquakeReport::Reset() const {
    for (Label* label : {Epicenter, MainCity, MainCountry, Magnitude, AffectedCity, EarthquakeDeath, EarthquakeInjury,
                         TsunamiMagnitude, Reach, TotalCoastline, TunamiDeath, TunamiInjury})
        SetText(label, "-");
}

void EarthquakeReport::ShowEarthquake(const RegionCasualtySummary& summary, LatLon epicenter, float magnitude) const {
    Reset();
    // With no city hit, the dashes from `Reset` stay in both labels.
    if (const CityCasualtyResult* city = NearestCity(summary)) {
        SetText(MainCity, city->cityName);
        SetText(MainCountry, city->countryCode);
    }
    // The sign carries the hemisphere: 35.68 and -139.69 read "Lat:35.7,Lon:-139.7".
    SetText(Epicenter, Format("Lat:{0:0.0},Lon:{1:0.0}", epicenter.latitude, epicenter.longitude));
    SetText(Magnitude, Format("{0:0.0}", magnitude));
    SetText(AffectedCity, Format("{0:N0}", summary.cityResults.size()));
    SetText(EarthquakeDeath, Format("{0:N0}", summary.totalDead));
    SetText(EarthquakeInjury, Format("{0:N0}", summary.totalInjured));
}

void EarthquakeReport::ShowTsunami(const TsunamiImpactSummary& summary, float magnitude) const {
    Reset();
    SetText(TotalCoastline, Format("{0:0} km", summary.affectedCoastlineKm));
    SetText(Reach, Format("{0:0.0} km", summary.inlandReachKm));
    SetText(TsunamiMagnitude, Format("{0:0.0}", magnitude));
    SetText(TunamiDeath, Format("{0:N0}", summary.totalDead));
    SetText(TunamiInjury, Format("{0:N0}", summary.totalInjured));
}

} // namespace pelmora
