/*
 * Finds the hurricane material, reads its centre and passes that to the cooling driver; without a
 * centre nothing is dispatched, so the sea does not recover that frame either.
 */
#include "weather/hurricane/HurricaneSSTLinkMat.h"

#include "engine/render/MeshRenderer.h"

namespace pelmora {

void HurricaneSSTLinkMat::Update() {
    if (!enableCooling || !sst) return;
    const Material* material = hurricaneMat.get();
    if (!material)
        if (const auto* renderer = node().Get<MeshRenderer>()) material = renderer->material.get();
    if (!material) return;
    if (const auto center = ReadHurricaneCenter(*material, {centerLatProp, centerLonProp, centerLatLonVecProp}))
        sst->ApplyCooling(center->x, center->y);
}

} // namespace pelmora
