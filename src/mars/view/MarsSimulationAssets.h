#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Template.h"

namespace pelmora {

/// All that Mars is made of. Its maps have longitude 0 at u = 0.
struct MarsSimulationAssets {
    static constexpr const char* resource = "MarsSimulation/Assets";

    TexturePtr surface;
    TexturePtr height; ///< In alpha, from -9 to +22 km.
    TexturePtr cloudNoise;
    TexturePtr cloudPattern; ///< A map of the whole globe.
    std::string surfaceShader;
    std::string atmosphereShader;
    std::string cloudShader;
    std::string vfxShader;
    MeshPtr meteorMesh;
    MeshPtr missileMesh;
    MeshPtr terrainMesh; ///< Both as `MarsPlanetView::BuildSphere` makes them.
    MeshPtr shellMesh;
    Template meteorVisualPrefab;
    Template missileVisualPrefab; ///< Flies along +Z.

    // These may be missing.
    MaterialPtr trailMaterial;
    Template nuclearFlashPrefab; ///< Of radius 1, rising along +Z.

    bool IsComplete() const {
        const bool shaders =
            !surfaceShader.empty() && !atmosphereShader.empty() && !cloudShader.empty() && !vfxShader.empty();
        return shaders && surface && height && height->IsReadable() && cloudNoise && cloudPattern && meteorMesh &&
               missileMesh && terrainMesh && shellMesh && meteorVisualPrefab && missileVisualPrefab;
    }
};

} // namespace pelmora
