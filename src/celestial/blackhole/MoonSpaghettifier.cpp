/*
 * Keeps the untouched mesh as the source and writes a deformed copy, which the renderer shows, in
 * each late update. Every vertex goes through the accretion step from its rest position, is
 * blended by the strength, and gets its glow from the same step's result.
 */
#include "celestial/blackhole/MoonSpaghettifier.h"

#include "engine/scene/Log.h"

namespace pelmora {

void MoonSpaghettifier::Awake() {
    renderer = node().Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) {
        Log::Error("[MoonSpaghettifier] MeshFilter or sharedMesh is missing.");
        return SetEnabled(false);
    }
    source = renderer->mesh;
    // A copy of its own keeps other users of the same mesh unchanged.
    deformed = std::make_shared<Mesh>(*source);
    deformed->colors.assign(source->positions.size(), Color{0, 0, 0, 1});
    renderer->mesh = deformed;
    if (debugLog) LOG_INFO("[MoonSpaghettifier] Init done. vertexCount={0}", source->positions.size());
}

void MoonSpaghettifier::LateUpdate() {
    // At 0.01 or less nothing is written, and the mesh keeps its last shape.
    if (!blackHole || !deformed || spaghettificationStrength <= 0.01f) return;
    const Vector3 hole = node().PointToLocal(blackHole->Position());
    const float t = Clamp01(spaghettificationStrength / 100);
    const AccretionStepper accrete(hole, Vector3::up,
                                   {spaghettificationStrength, eventHorizonRadius, pullForceScale, swirlStrength,
                                    dissolveStartMultiplier, dissolveSnap});
    for (std::size_t i = 0; i < source->positions.size(); ++i) {
        const Vector3 rest = source->positions[i];
        Vector3 pulled = rest;
        const AccretionResult step = accrete(pulled);
        // The step gives the fully pulled place, and t sets how much of the way is shown: half at
        // strength 50.
        deformed->positions[i] = rest + (pulled - rest) * t;
        const float glow = AccretionGlow(t, step, glowStrength, glowFadeByDissolve);
        deformed->colors[i] = {glow, glow, glow, 1};
    }
    // Fixed wide bounds keep the stretched mesh from being culled, without measuring it in every
    // frame.
    deformed->bounds = {Vector3::one * -5000, Vector3::one * 5000};
    deformed->MarkChanged(Mesh::Positions);
    deformed->MarkChanged(Mesh::Colors);
}

} // namespace pelmora
