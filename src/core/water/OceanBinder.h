#pragma once

#include "engine/render/MeshRenderer.h"

namespace pelmora {

/// For a sea that is a sphere of its own: sizes it, and tells its material and the terrain's where the water is.
class OceanBinder : public Component {
public:
    Ref<MeshRenderer> waterRenderer;
    MaterialPtr terrainMaterial;
    TexturePtr heightMap;
    TexturePtr waveRT;
    float baseRadius = 1;
    float seaLevel = 0.02f; ///< Above the base radius.
    float dispScale = 0.1f;
    Vector3 impactCenterLocal = Vector3::up;
    float impactRadiusRad = 0.15f;
    float impactStrength = 0.02f;

private:
    void LateUpdate() override;
    void WriteShared(Material& material) const;
};

} // namespace pelmora
