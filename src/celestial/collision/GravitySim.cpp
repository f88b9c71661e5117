/*
 * Integrates each mover under the Earth's pull alone; movers don't attract one another. Positions
 * and velocities live in the `Body` records, and the visuals are only written from them. `Start`
 * must have set `scaledG` before stepping or `InitCircularOrbit` gives useful motion.
 */
#include "celestial/collision/GravitySim.h"

#include "engine/scene/Log.h"
#include "engine/text/Format.h"
#include "impacts/terrain/ImpactDeformer.h"

namespace pelmora {

double ScaledG(double G, double unitKm) {
    // Cubed because G carries cubic metres: at 1000 km a unit, 6.6743e-11 becomes 6.6743e-29.
    const double metres = unitKm * 1000;
    return G / (metres * metres * metres);
}

void GravitySim::Start() {
    scaledG = ScaledG(G, unitKm);
    SyncToVisuals();
}

void GravitySim::SyncToVisuals() {
    const auto sync = [this](const Body& body) {
        if (!body.tf) return;
        body.tf->SetPosition(body.pos);
        if (autoScaleVisuals) body.tf->SetLocalScale(Vector3::one * static_cast<float>(2 * body.radiusUnit));
    };
    sync(earth);
    for (const Body& mover : movers) sync(mover);
}

void GravitySim::FixedUpdate() {
    StepSim(fixedDt * timeScale);
    SyncToVisuals();
}

// Velocity is updated before position (semi-implicit Euler), which keeps orbits from steadily
// gaining energy as the plain explicit order would. The default step is 0.02 · 3600 = 72 seconds.
void GravitySim::StepSim(double dt) {
    for (Body& mover : movers) {
        const Vector3d d = earth.pos - mover.pos;
        const double m = d.Magnitude() + 1e-12;
        const Vector3d u = d / m;
        mover.vel = mover.vel + u * (scaledG * earth.mass / (m * m) * dt);
        mover.pos = mover.pos + mover.vel * dt;
        // `m` was measured before this step's move, so a contact made by the move is noticed one
        // step later.
        if (m <= earth.radiusUnit + mover.radiusUnit) OnImpact(earth, mover);
    }
}

void GravitySim::OnImpact(Body& planet, Body& impactor) {
    const Vector3d n = (impactor.pos - planet.pos).Normalized();
    impactor.pos = planet.pos + n * (planet.radiusUnit + 0.001);
    const double speed = impactor.vel.Magnitude();
    impactor.vel = Vector3d::zero;
    if (auto* deformer = planet.tf ? planet.tf->Get<ImpactDeformer>() : nullptr)
        deformer->Deform(static_cast<Vector3>(n), speed);
    LOG_INFO("{}", Format("Impact: {0} -> {1} at ~{2:0.####} u/s", impactor.name, planet.name, speed));
}

void GravitySim::InitCircularOrbit(Body& mover, double rUnit, int cw) const {
    // Starts on the x axis with the velocity along z, at a right angle to the radius. `rUnit` must
    // be positive; the sign of `cw` picks the direction.
    mover.pos = earth.pos + Vector3d(rUnit, 0, 0);
    mover.vel = Vector3d(0, 0, std::sqrt(scaledG * earth.mass / rUnit) * cw);
}

void QuickMoonPreset::Start() {
    if (!sim || sim->movers.empty()) return;
    // 384.4 units are 384,400 km at the default `unitKm`.
    sim->InitCircularOrbit(sim->movers.front(), 384.4, 1);
    sim->SyncToVisuals();
    LOG_INFO("Moon preset applied.");
}

void OrbitPathDrawer::Awake() {
    if (!lr) lr = node().Get<LineRenderer>();
}

void OrbitPathDrawer::LateUpdate() {
    if (!sim || sim->movers.empty() || !lr) return;
    // A count of zero or less empties the line; the clamp keeps a negative one from turning into a
    // huge unsigned size.
    lr->points.assign(static_cast<std::size_t>(std::max(samples, 0)), Vector3{});
    if (samples <= 0) return;
    const double h = previewSeconds / samples;
    // Computed here instead of read from `scaledG`, so the preview works before the rig has
    // started.
    const double g = ScaledG(sim->G, sim->unitKm);
    // Works on copies of the state, so previewing never moves the mover. By default a step is
    // 86400 / 256 = 337.5 seconds.
    const GravitySim::Body& mover = sim->movers.front();
    Vector3d p = mover.pos, v = mover.vel;
    for (auto& point : lr->points) {
        const Vector3d d = sim->earth.pos - p;
        const double m = d.Magnitude();
        v = v + (d / (m + 1e-12)) * (h * g * sim->earth.mass / ((m + 1e-12) * (m + 1e-12)));
        p = p + v * h;
        point = p;
    }
}

} // namespace pelmora
