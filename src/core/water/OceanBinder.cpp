/*
 * Runs late in each frame to scale the water mesh to the base radius plus the sea level, then
 * writes the shared surface, wave and impact values to the water's and the terrain's materials.
 * Only the water also gets the sea's radius.
 */
#include "core/water/OceanBinder.h"

namespace pelmora {

void OceanBinder::LateUpdate() {
    if (!waterRenderer || !waterRenderer->mesh) return;
    const float seaRadius = baseRadius + seaLevel;
    // Half the largest extent is taken as the mesh's radius. A mesh of radius 0.5 and a sea radius
    // of 1.02 give a scale of 2.04; an empty mesh keeps its scale, which avoids a division by
    // zero.
    if (const float meshRadius = waterRenderer->mesh->bounds.Size().MaxAbs() / 2; meshRadius > 0)
        node().SetLocalScale(Vector3::one * (seaRadius / meshRadius));

    if (const MaterialPtr& water = waterRenderer->material) {
        WriteShared(*water);
        water->Set("_SeaRadius", seaRadius);
    }
    if (terrainMaterial) WriteShared(*terrainMaterial);
}

void OceanBinder::WriteShared(Material& material) const {
    material.Set("_BaseRadius", baseRadius);
    material.Set("_DispScale", dispScale);
    // An unset texture leaves the material's present one in place.
    if (heightMap) material.Set("_HeightMap", heightMap);
    if (waveRT) material.Set("_WaveRT", waveRT);
    material.Set("_ImpactCenter", impactCenterLocal.Normalized());
    material.Set("_ImpactRadius", impactRadiusRad);
    material.Set("_ImpactStrength", impactStrength);
}

} // namespace pelmora
