/*
 * Bends a private copy of the renderer's mesh, computing each frame's shape from the untouched
 * base vertices so that errors never build up. Update drives the pull toward the target planet by
 * distance, while a head-on squash runs as a routine and holds Update off until it ends. Both
 * write the same work vertices and pass them to the mesh through Upload. The heat rise is a
 * separate routine that touches only the material, so it can run alongside either. Awake must have
 * found a mesh before any shape can change.
 */
#include "celestial/collision/PlanetMagmaDeformer.h"

#include "engine/math/Noise.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

namespace pelmora {

void PlanetMagmaDeformer::Awake() {
    mf = node().Get<MeshRenderer>();
    if (mf && mf->mesh) {
        originalMesh = mf->mesh;
        // The copy keeps other holders of the original mesh from being deformed with this one.
        deformedMesh = std::make_shared<Mesh>(*originalMesh);
        mf->mesh = deformedMesh;
        baseVertices = originalMesh->positions;
        workVertices.resize(baseVertices.size());
    }
    if (!mf) return Log::Warning("[PlanetMagmaDeformer] MeshRenderer not found on this object!");
    material = mf->OwnMaterial();
    if (!material) return;
    if (!material->Has(heatParamName))
        Log::Warning("[PlanetMagmaDeformer] Material has no property '{}'", heatParamName);
    else
        LOG_INFO("[PlanetMagmaDeformer] Start {0} = {1}", heatParamName, material->GetFloat(heatParamName));
}

void PlanetMagmaDeformer::Update() {
    if (headOnAnimating || baseVertices.empty()) return;
    if (targetPlanet) {
        const float d = Distance(node().Position(), targetPlanet->Position());
        if (d <= influenceRange) {
            DeformMesh(d);
            hasBeenDeformed = true;
            return;
        }
    }
    // Out of range or without a target, the rest shape is uploaded once, not every frame.
    if (hasBeenDeformed) {
        ResetMesh();
        hasBeenDeformed = false;
    }
}

void PlanetMagmaDeformer::DeformMesh(float distance) {
    const float b = influenceRange > 0 ? Clamp01(1 - distance / influenceRange) : 1;
    // The power keeps the pull weak until the bodies are close: at range 20 and distance 10, b is
    // 0.5 and c about 0.18.
    const float c = std::pow(b, 2.5f);
    const Vector3 D = (targetPlanet->Position() - node().Position()).Normalized();
    const Vector3 T = node().PointToLocal(targetPlanet->Position());
    const Vector3 A = node().DirectionToLocal(D);
    const auto s = static_cast<float>(Time::now) * wobbleSpeed;
    for (std::size_t i = 0; i < baseVertices.size(); ++i) {
        const Vector3 v = baseVertices[i];
        const float h = Dot(v.Normalized(), D);
        if (h <= 0) {
            workVertices[i] = v;
            continue;
        }
        const float noise = PerlinNoise(s + v.x * noiseScale, v.y * noiseScale);
        // A noise of 0.5 leaves the pull as it is; other values ripple it in proportion to
        // noiseAmount.
        const float u = c * pullStrength * ((noise - 0.5f) * noiseAmount + 1);
        const Vector3 pull = (T - v).Normalized();
        workVertices[i] = Quaternion::AngleAxis(h * u * swirlStrength, A) * (v + pull * (h * u));
    }
    Upload();
}

void PlanetMagmaDeformer::ResetMesh() {
    workVertices = baseVertices;
    Upload();
}

void PlanetMagmaDeformer::Upload() {
    if (!deformedMesh) return;
    deformedMesh->positions = workVertices;
    deformedMesh->MarkChanged(Mesh::Positions);
    deformedMesh->RecalculateNormals();
    deformedMesh->RecalculateBounds();
}

void PlanetMagmaDeformer::TriggerHeadOnSquash(Vector3 collisionNormalWorld, float intensity) {
    if (baseVertices.empty()) return;
    const Vector3 axis = node().DirectionToLocal(collisionNormalWorld).Normalized();
    // A zero normal gives no axis to squash along, so up stands in.
    headOnNormalLocal = axis.SqrLength() > 0 ? axis : Vector3::up;
    // Two squashes at once would overwrite each other's vertices and clear the flag early.
    headOnRoutine.Stop();
    headOnRoutine = StartRoutine(HeadOnSquashRoutine(std::max(intensity, 0.1f)));
}

Routine PlanetMagmaDeformer::HeadOnSquashRoutine(float intensity) {
    const float duration = std::max(headOnDuration, 0.2f);
    const float kmax = headOnMaxStrength * intensity;
    const float omega = 4 * pi / duration; // Two full swings.
    const float damping = std::max(headOnDamping, 0.0f);
    hasBeenDeformed = headOnAnimating = true;
    for (float t = 0; t < duration; t += Time::delta) {
        // With the defaults at intensity 1, the first peak falls at an eighth of the duration: k
        // is about 0.41, so the axis shrinks to 0.59 and the breadth grows to 1.29. A negative k
        // reverses this.
        ApplyHeadOnShape(kmax * std::sin(t * omega) * std::exp(-damping * t / duration));
        co_await Wait::NextFrame();
    }
    // The last frame rarely lands on the end of the swing, so the rest shape is restored exactly.
    ResetMesh();
    hasBeenDeformed = headOnAnimating = false;
}

void PlanetMagmaDeformer::ApplyHeadOnShape(float k) {
    const float a = Clamp(1 - headOnAxisScaleFactor * k, 0.2f, 2.5f);
    const float p = Clamp(1 + headOnPerpScaleFactor * k, 0.2f, 2.5f);
    const Vector3 axis = headOnNormalLocal;
    for (std::size_t i = 0; i < baseVertices.size(); ++i) {
        const Vector3 v = baseVertices[i];
        const float along = Dot(v, axis);
        workVertices[i] = axis * along * a + (v - axis * along) * p;
    }
    Upload();
}

void PlanetMagmaDeformer::TriggerHeatRise() {
    if (!material) return;
    heatRoutine.Stop();
    heatRoutine = StartRoutine(HeatRiseRoutine());
}

Routine PlanetMagmaDeformer::HeatRiseRoutine() {
    const bool has = material->Has(heatParamName);
    // Starting from the present value lets a retriggered rise continue without a drop in
    // brightness.
    const float start = has ? material->GetFloat(heatParamName) : heatBaseValue, end = heatPeakValue;
    LOG_INFO("[PlanetMagmaDeformer] HeatRise start {0} -> {1}", start, end);
    LOG_INFO("[PlanetMagmaDeformer] HeatRise start {0} -> {1}", heatBaseValue, heatPeakValue);
    for (float t = 0; t < heatRiseDuration;) {
        t += Time::delta;
        if (has) material->Set(heatParamName, start + (end - start) * Clamp01(t / heatRiseDuration));
        co_await Wait::NextFrame();
    }
    material->Set(heatParamName, end);
}

} // namespace pelmora
