/*
 * Looks each frame for signs of damage or climate on the planet and switches one shader keyword
 * accordingly. The signs are read from the values last written, so a writer that runs later shows
 * up a frame late.
 */
#include "core/planet/PlanetShading.h"

namespace pelmora {
namespace {

bool IsDisturbed(const QorPlanet& planet) {
    for (const char* name : {"_HasWave", "_WaterEmission", "_EmissionStrength"})
        if (planet.properties.GetFloat(name) > 0) return true;
    if (ShaderValues::Global().GetFloat("_IceBlend") > 0) return true;
    if (const TexturePtr lava = planet.material->GetTexture("_LavaMask"); lava && lava->painted) return true;
    // Null before the first rebuild, which counts as no crater; a single one with a positive `x`
    // is enough.
    const MeshPtr& mesh = planet.GeneratedMesh();
    return mesh && std::ranges::any_of(mesh->extras, [](Vector4 crater) { return crater.x > 0; });
}

} // namespace

void PlanetShading::Start() {
    planet = node().Get<QorPlanet>();
    disturbedTwin = Material::Opaque(planet->material->shader);
    *disturbedTwin = *planet->material;
    disturbedTwin->SetKeyword(disturbedKeyword, true);
}

void PlanetShading::LateUpdate() {
    planet->material->SetKeyword(disturbedKeyword, IsDisturbed(*planet));
}

} // namespace pelmora
