/*
 * Packs the storm's centre, the rates and the frame's time step into shader values and dispatches
 * enough work groups to cover the target.
 */
#include "weather/hurricane/SSTCoolingDriver.h"

#include "engine/render/Gpu.h"
#include "engine/scene/Time.h"

namespace pelmora {

constexpr float secondsPerDay = 86400;

std::pair<int, int> CoolingGroups(int width, int height) {
    const auto groups = [](int texels) {
        // Rounds up so a partial group still covers the edge: 1024 texels need 128 groups, 1025
        // need 129.
        return (texels + SSTCoolingDriver::groupSize - 1) / SSTCoolingDriver::groupSize;
    };
    return {groups(width), groups(height)};
}

void SSTCoolingDriver::ApplyCooling(float lat, float lon) {
    if (cs.empty() || !sstRT || !baselineSST) return;
    ShaderValues values;
    values.Set("SST", sstRT);
    values.Set("BaselineSST", baselineSST);
    values.Set("CenterLatLon", Vector4{lat, lon, 0, 0});
    values.Set("RadiusDeg", radiusDeg);
    values.Set("CoolStrength", coolStrength / secondsPerDay); // Per simulated second, like the rest.
    values.Set("Recovery", recovery / secondsPerDay);
    // Simulated seconds: a 0.02 s frame at 0.5 days a second is 864. Each call advances a whole
    // frame, so two in one frame would count it twice.
    values.Set("DeltaTime", Time::delta * simDaysPerSecond * secondsPerDay);
    const auto [across, up] = CoolingGroups(sstRT->Width(), sstRT->Height());
    Gpu::Dispatch(cs, values, across, up);
}

} // namespace pelmora
