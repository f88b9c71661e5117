#pragma once

#include "core/planet/QorPlanet.h"
#include "impacts/terrain/DirectionGrid.h"

namespace pelmora {

/// Presses craters, dents and cracks into the mesh of the planet on its node, and again after each of its rebuilds.
/// The height map stays as it is. Each vertex's crater weight goes to the shader in `Mesh::extras.x`.
class ImpactDeformer : public Component, public IQorPlanetIncrementalDeformation, public IQorPlanetFinalNormals {
public:
    struct Impact {
        Vector3 dirLocal;
        float strength = 0; ///< In planet radii; negative lowers the ground.
        float radiusRad = 0;
        float rejectBelowDot = -infinity; ///< Directions further from `dirLocal` than this are not looked at.
        bool meteor = false; ///< A crater's profile, else a Gaussian dent.
        float craterRadiusKm = 0;
    };

    float defaultRadiusDeg = 5;
    float falloff = 9; ///< In the exponent of a dent.
    float maxOffset = 0.05f; ///< The furthest that a vertex moves, in planet radii.

    std::span<const Impact> Impacts() const { return impacts; }
    /// The radius in radians of that meteor's crater; small ones are enlarged so that they can be seen.
    static float CraterAngle(float meteorSizeKm);

    void QueueDeform(Vector3 worldNormal, float strength, std::optional<float> radiusDegOverride, bool triggerWave);
    /// A dent of the default radius with its wave, the deeper the faster the impactor.
    void Deform(Vector3 worldNormal, double pseudoSpeed);
    /// Its centre sinks by `strength` planet radii, whichever the sign.
    void QueueMeteorCrater(Vector3 worldNormal, float meteorSizeKm, float strength);
    /// A row of dents along the meridian, sized by the fourth power of the magnitude `scale`.
    void QueueCrackLine(Vector3 worldNormalCenter, float scale, float lengthDeg, int segments, float strength,
                        float craterRadiusDeg, bool triggerWave);
    void ClearAllImpacts(bool rebuildNow);

    bool RebuildsNormalsAndTangents() const override { return IsActiveAndEnabled() && !impacts.empty(); }
    bool TryApplyDeformation(QorPlanet& deformed, Mesh& mesh) override;

private:
    /// Its place follows from sums alone, so the order of the passes does not matter.
    struct Vertex {
        Vector3 base;
        float dentOffset = 0;
        float craterOffset = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Queue(const Impact& impact);
    void HandleAfterRebuild(QorPlanet& rebuilt, Mesh& mesh);
    void CaptureBaseMesh(Mesh& mesh);
    /// Returns the vertices that it reached.
    std::vector<std::uint32_t> ApplyPendingImpacts(Mesh& mesh);
    Vector3 Displaced(const Vertex& vertex) const;
    void Finish(Mesh& mesh) const;

    Ref<QorPlanet> planet;
    std::vector<Impact> impacts;
    std::size_t appliedImpactCount = 0;
    std::vector<Vertex> vertices;
    DirectionGrid grid;
    float meteorFloor = 0; ///< The radius below which no crater digs.
    const Mesh* cachedMesh = nullptr; ///< Only compared; null while the captured state is stale.
    float cachedFalloff = 0;
    float cachedMaxOffset = 0;
};

} // namespace pelmora
