/*
 * Builds the planet's mesh from the source sphere and the height map, keeps it up to date and
 * hands it to the draw list. Changes of shape only raise flags; the late update then lets the
 * listener patch the mesh or rebuilds it in full, applies the black hole's pull and writes the
 * shader's values. `deformationBaseState` records what the last full rebuild was made from and
 * decides whether a patch is still allowed.
 */
#include "core/planet/QorPlanet.h"

#include "core/planet/Seams.h"
#include "engine/scene/Log.h"

namespace pelmora {

void QorPlanet::SetWaterLevel(float value) {
    if (!Approximately(value, waterLevel)) waterLevel = value;
}

void QorPlanet::SetNightEnabled(bool enabled) {
    if (!material) return;
    LOG_INFO("SetNightEnabled:{}", enabled ? "True" : "False");
    // Without a value of the draw's own, the material's brightness holds.
    enabled ? properties.Remove("_NightBrightness") : properties.Set("_NightBrightness", 0.0f);
}

TexturePtr QorPlanet::MaterialHeightmap() const {
    return material ? material->GetTexture("_HeightMap") : nullptr;
}

PlanetSurface QorPlanet::Surface() const {
    return {MaterialHeightmap(), radius, displacement, waterLevel, centrifugalStrength, clampWater};
}

float QorPlanet::Sample(Vector3 direction) const {
    PlanetSurface surface = Surface();
    // The vertices still follow the map of the last displacement, even if the material has since
    // been given another.
    surface.heightmap = lastHeightmap;
    return surface.RadiusAt(direction);
}

float QorPlanet::DistanceToSurface(Vector3 worldPoint) const {
    const Vector3 local = node().PointToLocal(worldPoint);
    return Distance(worldPoint, node().PointToWorld(local.Normalized() * Sample(local)));
}

void QorPlanet::LateUpdate() {
    // The pull moves the vertices of the generated mesh, so any rebuild has to come first or it
    // would wipe out this frame's pull.
    UpdateMeshIfNeeded();
    if (generatedMesh && IsPulled()) PullTowardBlackHole();
    if (!generatedMesh || !material) return;
    // At a strength of 65 the glow is 0.5, and squared it gives a quarter of
    // `emissionMaxStrength`.
    const float glow = InverseLerp(30, 100, spaghettificationStrength);
    properties.Set("_WaterLevel", waterLevel);
    properties.Set("_CentrifugalStrength", centrifugalStrength);
    properties.Set("_EmissionStrength", glow * glow * emissionMaxStrength);
}

void QorPlanet::UpdateMeshIfNeeded() {
    // The exchange clears the request whether or not the patch succeeds; a refused patch falls
    // through to the rebuild, which serves both flags.
    if (!generatedMesh || dirtyMesh || (std::exchange(dirtyDeformation, false) && !TryIncrementalPass())) Rebuild();
}

bool QorPlanet::TryIncrementalPass() {
    if (meshCollider || !deformationBaseState || !deformationBaseState->Matches(*this) || IsPulled()) return false;
    auto* deformer = dynamic_cast<IQorPlanetIncrementalDeformation*>(OnAfterRebuild.SoleOwner());
    return deformer && deformer->TryApplyDeformation(*this, *generatedMesh);
}

bool QorPlanet::CanDeferBaseNormals() const {
    const auto* listener = dynamic_cast<IQorPlanetFinalNormals*>(OnAfterRebuild.SoleOwner());
    return !meshCollider && listener && listener->RebuildsNormalsAndTangents();
}

void QorPlanet::Rebuild() {
    // Cleared before the listeners run, so that a request one of them makes survives to the next
    // update.
    dirtyMesh = dirtyDeformation = false;
    deformationBaseState.reset();
    generatedMesh.reset();
    if (!mesh || mesh->positions.empty()) return;

    generatedMesh = std::make_shared<Mesh>(*mesh);
    displace ? DisplaceVertices() : ScaleVertices();
    const Vector3 corner = Vector3::one * (radius + displacement);
    generatedMesh->bounds = {-corner, corner};
    if (meshCollider) meshCollider->mesh = generatedMesh;

    deformationBaseState = DeformationBaseState::Of(*this);
    const MeshPtr built = generatedMesh; // A listener may rebuild.
    OnAfterRebuild(*this, *built);
    // The listeners may have moved vertices, so the provisional bounds from above no longer hold.
    built->RecalculateBounds();
}

void QorPlanet::DisplaceVertices() {
    const PlanetSurface surface = Surface();
    lastHeightmap = surface.heightmap;
    for (Vector3& position : generatedMesh->positions) position = surface.PointAt(position);
    if (CanDeferBaseNormals()) return;
    generatedMesh->RecalculateNormals();
    generatedMesh->RecalculateTangents();
    MendSeams(*generatedMesh, SeamsOf(mesh));
}

void QorPlanet::ScaleVertices() {
    // The first vertex stands for all, so the source has to be a sphere around its origin; the
    // floor avoids a division by zero.
    const float scale = radius / std::max(mesh->positions.front().Length(), directionEpsilon);
    for (Vector3& position : generatedMesh->positions) position *= scale;
}

QorPlanet::DeformationBaseState QorPlanet::DeformationBaseState::Of(const QorPlanet& planet) {
    DeformationBaseState state{planet.mesh, planet.Surface(), planet.displace};
    if (const Texture* heightmap = state.surface.heightmap.get()) {
        // The pointer alone would not show a change made to the texture in place.
        state.textureVersion = heightmap->Version();
        state.wrapU = heightmap->wrapU;
        state.wrapV = heightmap->wrapV;
    }
    return state;
}

bool QorPlanet::DeformationBaseState::Matches(const QorPlanet& planet) const {
    // An impact's heat moves the sea in every frame, so an exact match would make nearly every crater a full rebuild.
    // The shader draws the coast; the vertices need follow only when they would move visibly.
    constexpr float unseenLevelChange = 0.02f;
    DeformationBaseState now = Of(planet);
    // The difference is taken from the last full rebuild, not the last frame, so small steps add
    // up: in steps of 0.008 the second still passes at 0.016, and the third, at 0.024, forces a
    // rebuild.
    if (std::abs(now.surface.waterLevel - surface.waterLevel) < unseenLevelChange)
        now.surface.waterLevel = surface.waterLevel;
    return now == *this;
}

void QorPlanet::Draw(DrawList& list, const Camera& camera) {
    if (!generatedMesh) return;
    if (material) list.Add(*generatedMesh, *material, node().LocalToWorld(), &properties);
    overlay = sharedMaterial;
    // The listeners may swap the overlay for this camera or clear it to draw none;
    // `sharedMaterial` itself stays as it is.
    OnOverrideSharedMaterial(camera, overlay);
    if (overlay) list.Add(*generatedMesh, *overlay, node().LocalToWorld(), &properties);
}

} // namespace pelmora
