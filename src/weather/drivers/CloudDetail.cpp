/*
 * Looks up the cloud layer once it is needed, then writes the detail switch, strength, tiling and
 * textures into its material; with no layer or no material it does nothing.
 */
#include "weather/drivers/CloudDetail.h"

namespace pelmora {

void CloudDetail::ApplyToAllMaterials() {
    if (!targetClouds) targetClouds = node().Get<CloudSphere>();
    if (!targetClouds) return;
    ApplyToMaterial(targetClouds->material.get());
}

void CloudDetail::ApplyToMaterial(Material* material) const {
    if (!material) return;
    material->Set("_QOR_Detail", detailEnabled ? 1.0f : 0.0f);
    material->SetKeyword("_QOR_DETAIL", detailEnabled);
    material->Set("_QOR_DetailStrength", detailStrength);
    material->Set("_QOR_DetailTiling", std::max(detailTiling, 0.0001f));
    // An unset texture leaves the one already in the material.
    if (detailTex2D) material->Set("_QOR_DetailTex", detailTex2D);
    if (detailTex3D) material->Set("_QOR_DetailTex3D", detailTex3D);
}

} // namespace pelmora
