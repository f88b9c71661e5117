#pragma once

#include "engine/space/CloudSphere.h"

namespace pelmora {

/// Pushes the cloud layer's detail settings into its material every frame. A negative strength thins the clouds.
class CloudDetail : public Component {
public:
    Ref<CloudSphere> targetClouds; ///< The one on this node while unset.
    bool detailEnabled = true;
    float detailStrength = 5;
    float detailTiling = 1; ///< Written as at least 0.0001.
    TexturePtr detailTex2D;
    TexturePtr detailTex3D;

    void ApplyToAllMaterials();
    void ApplyToMaterial(Material* material) const;

private:
    void Update() override { ApplyToAllMaterials(); }
};

} // namespace pelmora
