#pragma once

#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/storage/Device.h"
#include "weather/cyclone/CycloneDamageModel.h"
#include "weather/cyclone/CycloneTrack.h"

namespace pelmora {

class CloudSphere;
class CycloneReportPanel;
class PopulationSimulatorConfigDriven;
class QorPlanet;

/// The live tropical storms, at most four. Each moves along its track in steps of simulated days, weakens over land
/// and with age, takes its toll of the cities below it, and is drawn by the cloud layer's shader.
class CycloneCloudSystem : public Component {
public:
    static inline Ref<CycloneCloudSystem> Instance;
    static constexpr int Limit = 4;
    static constexpr float StepDays = 0.1f;
    static constexpr float LifeDays = 12;

    struct Storm {
        CycloneTrack::Place latLon;
        int category = 1;
        float age = 0; ///< Simulated days.
        float landDays = 0;
        float phase = 0; ///< The spin, in radians; it grows without wrapping.
        float appearance = 0; ///< Fades in over real time.
        float sizeScale = 1;
        double pendingDays = 0; ///< Received and not yet stepped.
        Vector4 variation;
        CycloneDamageModel::ReportPtr report;

        float Boost() const { return Clamp01((category - 1) / 4.0f); }
        float AngularRadius() const { return sizeScale * (8 + 8 * Boost()) * degToRad; }
        float LandFactor() const { return Clamp01(1 - 0.5f * landDays); }
        float AgeFactor() const { return Clamp01((LifeDays - age) / 2); }
    };

    void Initialize(QorPlanet* planet, CloudSphere* clouds, CycloneReportPanel* reports);
    /// A storm at a place given as a planet-local direction.
    void Spawn(Vector3 planetLocalDirection, int category);
    /// Drops every storm without finishing its report, and starts the numbering again.
    void ClearStorms();
    /// Where there is no readable height map, everything is ocean.
    bool IsOcean(Vector3 localDirection) const;

    const std::vector<Storm>& Storms() const { return storms; }

private:
    void Update() override;
    void OnDestroy() override;
    void Step(Storm& storm, std::int64_t& fatalBudget, std::int64_t& dead, std::int64_t& injured);
    void Apply(Material& material);
    /// Gives a part of the clouds only the storms that can reach into it.
    void ApplyToPart(ShaderValues& values, Vector3 axis, float cosHalfAngle) const;
    void StopDrawing();
    void Finish(std::size_t index, bool replaced);
    float Range(float a, float b);

    std::vector<Storm> storms;
    std::array<Vector4, Limit> centers{}, shapes{}, variations{};
    Random random{Device::Get().random.Bits()};
    Ref<QorPlanet> planet;
    Ref<CloudSphere> clouds;
    Material* lastMaterial = nullptr; ///< The clouds' own, so it holds while they do.
    std::optional<CycloneDamageModel> damage;
    Ref<CycloneReportPanel> reports;
    Ref<PopulationSimulatorConfigDriven> population;
};

/// Whether a storm drawn at `center` (its direction, and w the cosine of its disc's edge) can reach into the cone round
/// `axis` of the given half angle. Both are in the cloud layer's space.
bool StormReaches(Vector4 center, Vector3 axis, float cosHalfAngle);

} // namespace pelmora
