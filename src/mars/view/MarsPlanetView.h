#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Background.h"
#include "mars/terrain/MarsImpactTerrain.h"
#include "mars/view/MarsImpactMasks.h"
#include "mars/view/MarsImpactVisuals.h"

namespace pelmora {

/// Mars as it is drawn: the ground with its craters, the haze and the clouds. Directions are in its own frame, in which
/// the radius is about 1. All but the static functions need `Initialize` first.
class MarsPlanetView : public Component {
public:
    static constexpr float WorldRadius = MarsImpactVisuals::marsWorldRadius;

    /// `size` is a meteor's diameter in km, or a yield in megatons.
    static float CraterRadiusKm(bool meteor, double size);
    /// With doubled vertices along the seam and at the poles. Smooth without a height map.
    static MeshPtr BuildSphere(int longitude, int latitude, const Texture* height);

    /// Builds the view. The relief takes some frames, so start it as a routine, or `Finish` it.
    Routine Initialize(std::shared_ptr<const MarsSimulationAssets> assets);
    void UpdateEnvironment(const MarsClimateModel& model, double days, bool spin);
    /// Back to the untouched planet. The relief is built again over some frames, as at the first visit; until it is
    /// whole the old one stays, and then everything changes in one frame.
    Routine ResetView();

    float SurfaceRadius(Vector3 direction) const { return impactTerrain->SurfaceRadius(direction); }
    MarsImpactVisuals& ImpactVisuals() const { return *impactVisuals; }
    void PrepareImpact(Vector3 direction, bool meteor, double size);
    void CancelImpactPreparation();
    bool ImpactTerrainReady() const { return impactTerrain && impactTerrain->Ready(); }
    /// Throws unless that impact has been prepared.
    void ShowImpact(Vector3 direction, const MarsClimateModel::ImpactResult& result);

private:
    void OnDestroy() override { CancelImpactPreparation(); }
    /// Welds the relief aside and adds its faces a few thousand a frame, into `nextTerrain`: done in one frame, it
    /// would hold that frame for 60 ms or more.
    Routine BuildTerrain();
    void ShowNextTerrain();
    MeshRenderer& AddShell(std::string name, const MeshPtr& shell, const std::string& shader, int queue);
    void ShowMarks();

    MeshPtr sourceTerrain;
    std::unique_ptr<MarsImpactTerrain> impactTerrain;
    std::unique_ptr<MarsImpactTerrain> nextTerrain; ///< While it is being built.
    std::optional<Background<bool>> discarding; ///< The terrain before a reset.
    RoutineHandle terrainPreparation;
    Ref<MeshRenderer> ground;
    Ref<MeshRenderer> atmosphere;
    Ref<MeshRenderer> clouds;
    MarsImpactMasks masks;
    float meltHeat = 0; ///< Of the newest crater's floor; it cools from 1 to 0.
    Ref<MarsImpactVisuals> impactVisuals;
};

} // namespace pelmora
