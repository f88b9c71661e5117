#pragma once

#include "core/environment/SimulationManager.h"
#include "engine/scene/Template.h"
#include "impacts/masks/LavaMaskPainter.h"
#include "impacts/nuclear/NuclearCloudProfile.h"

#include <deque>

namespace pelmora {

class EarthImpactPresentation;
class ImpactDeformer;
class MeteorSpawnController;
class PopulationSimulatorConfigDriven;

/// Where every body that falls on the Earth meets the rest of the game: sound, dust, crater, heat, report and deaths.
class ImpactFXSpawner : public Component, public IImpactClearer {
public:
    Ref<Node> planet; ///< Its frame gives latitude and longitude. Without it an impact is only heard.
    Ref<ImpactDeformer> impactDeformer;
    float deformDelay = 0; ///< Seconds from an impact to its crater.
    LavaPainters lavaPainters;
    Template dustBurst; ///< Gives a node an `ImpactBurst`; unset, impacts raise no dust.
    Ref<SimulationManager> sim; ///< Looked up while unset.
    std::vector<Ref<Node>> MenuBtn; ///< Shown again after each impact.
    int impactsPerFrame = 8; ///< Held to 1..4.
    bool autoDestroyImpacts = false; ///< Whether registered objects of the Moon's expire.
    float impactLifetime = 2.5f; ///< Seconds.
    Ref<MeteorSpawnController> spawnController; ///< Required, for the reports.
    Ref<PopulationSimulatorConfigDriven> population; ///< Required.
    Ref<Node> moonAttackPanel, meteorPanel, nukePanel; ///< The report pages of "Moon", "Asteroid" and "Nuclear".

    /// For what else marks an impact: its direction in the world, its size in km, and whether it hit the sea.
    Event<Vector3, float, bool> OnImpact;
    /// After an impact tagged "Moon", with its direction in the world.
    Event<Vector3> OnMoonImpact;

    /// The first impact is worked at once, and those behind it over the next frames. One tagged "Moon" ends all life,
    /// and so does a body whose fatal zone reaches the far side of the Earth.
    void SpawnImpact(Vector3 worldHit, float meteorSizeKm, std::string sourceTag = {});
    /// A warhead's climate strike, report and deaths. It leaves the planet standing still.
    void NukeCompleted(std::string_view sourceTag, float yield, Vector3 groundPoint);
    void SpawnNuclearCloud(Vector3 groundPoint, float yieldMt, bool snapToSurface,
                           float leastScreenShare = leastCloudScreenShare);
    /// Lava that wells up where `worldDirection` meets the planet and spreads until it covers `share` of the globe.
    void FloodLava(Vector3 worldDirection, float share);

    /// Ends every effect and drops the waiting impacts. The craters stay.
    void ClearAllImpacts() override;
    /// Makes `effect` go with the next `ClearAllImpacts`.
    void RegisterImpact(Node* effect, std::string_view sourceTag = {});
    void ApplyPlanetSpinLater();
    /// Scales every descendant of `root`, each in its own right.
    static void ScaleChildren(Node& root, float factor);

private:
    struct PendingImpact {
        Vector3 worldHit;
        float meteorSizeKm;
        std::string sourceTag;
    };

    void Awake() override;
    Routine WorkQueue();
    void Process(const PendingImpact& impact);
    /// Whether no one on the Earth lives through the impact.
    bool EndsAllLife(const PendingImpact& impact) const;
    Routine DigCrater(Vector3 localDirection, float sizeKm);
    void Announce(std::string_view sourceTag);
    EarthImpactPresentation& Presentation();

    std::deque<PendingImpact> queue;
    bool isProcessingQueue = false;
    std::vector<Ref<Node>> spawnedImpacts;
    Ref<EarthImpactPresentation> presentation;
};

} // namespace pelmora
