#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "impacts/pipeline/ImpactBurst.h"
#include "mars/model/MarsClimateModel.h"
#include "mars/view/MarsSimulationAssets.h"

namespace pelmora {

/// Plays one impact at a time, in real seconds: the slanted approach, then the flash, dust and ejecta ring. The Earth
/// borrows the blast for its own impacts. Its node sits at the planet's centre, with the surface about 1 away.
class MarsImpactVisuals : public ImpactBurst {
public:
    static constexpr float marsWorldRadius = 532.0201f;

    /// In local units.
    static float BlastRadius(const MarsClimateModel::ImpactResult& result);
    /// The pull under which a grain thrown straight up at `speed`, and losing the share `drag` of its speed in a
    /// second, comes down again after `seconds`.
    static float SettlingPull(float speed, float drag, float seconds);

    void InitializeEarth(const MaterialPtr& particles, const MaterialPtr& trailSource, float planetRadius) override;
    void EarthImpact(Vector3 localDirection, float surfaceRadius, float size, bool ocean) override;

    /// Where the impactor is; its target while there is none.
    Vector3 EntryPosition() const { return body ? body->LocalPosition() : surface; }
    bool HasApproach() const { return approach != nullptr; }
    bool HasBlast() const { return blast != nullptr; }

    void Initialize(std::shared_ptr<const MarsSimulationAssets> source);
    /// `size` is the diameter in km, or the yield in megatons.
    void Begin(Vector3 localDirection, bool meteor, double size, float surfaceRadius);
    /// From 0 at the start of the path to 1 on the ground.
    void SetApproach(float progress);
    void Detonate(const MarsClimateModel::ImpactResult& result);
    void Tick(float seconds) override;
    void Clear() override;

private:
    /// Its size and speed are the largest, in blast radii.
    struct Burst {
        const char* label;
        int count;
        Color color;
        float size;
        FloatRange life;
        float speed;
    };

    void Aim(Vector3 localDirection, float surfaceRadius);
    void BuildBody(double size);
    void BuildEntryGlow();
    void DropApproach();
    void StandOnGround(Node& effect) const;
    void SpawnExisting(const Template& source, float scale);
    void Emit(const Burst& burst);
    LineRenderer& MakeLine(std::string label, Node& parent, int count, float widthInRadii);
    void DrawRing();
    void TellShadersOfPlanet() const;

    std::shared_ptr<const MarsSimulationAssets> assets; ///< Empty on the Earth.
    Ref<Node> approach;
    Ref<Node> blast;
    Ref<Node> body;
    Ref<Node> entryGlow;
    Ref<LineRenderer> trail;
    Ref<LineRenderer> ring;
    MaterialPtr particleMaterial;
    MaterialPtr lineMaterial;
    Vector3 direction;
    Vector3 tangent;
    Vector3 start;
    Vector3 surface;
    float radius = 0; ///< Of the blast.
    float impactAge = 0;
    bool meteorEntry = false;
    float worldRadius = marsWorldRadius;
    bool oceanImpact = false;
    bool earthImpact = false;
};

} // namespace pelmora
