#pragma once

#include "core/math/Vector3d.h"
#include "engine/render/LineRenderer.h"

namespace pelmora {

/// A developer's rig for orbits round a fixed Earth, in double precision with the real gravitational constant scaled to
/// world units. A mover that reaches the surface is set down on it and dents the Earth.
class GravitySim : public Component {
public:
    struct Body {
        std::string name; ///< For the impact log.
        Ref<Node> tf; ///< The visual that follows it.
        double mass = 0; ///< Kilograms; only the Earth's is used.
        Vector3d pos; ///< World units.
        Vector3d vel; ///< World units a second.
        double radiusUnit = 1;
    };

    double unitKm = 1000; ///< Kilometres a world unit.
    double timeScale = 3600; ///< Multiplies `fixedDt`.
    double fixedDt = 0.02; ///< Seconds a physics step before `timeScale`.
    Body earth; ///< Never moves.
    std::vector<Body> movers;
    double G = 6.6743e-11; ///< m³/(kg·s²).
    double scaledG = 0; ///< In world units³/(kg·s²), once started.
    bool autoScaleVisuals = true; ///< Each visual as wide as its body.

    void InitCircularOrbit(Body& mover, double rUnit, int cw) const;
    void SyncToVisuals();
    void StepSim(double dt);
    void OnImpact(Body& planet, Body& impactor);

private:
    void Start() override;
    void FixedUpdate() override;
};

/// `G` in world units³/(kg·s²) for world units of `unitKm`.
double ScaledG(double G, double unitKm);

/// Puts the rig's first mover on a circular orbit at the Moon's distance when it starts.
class QuickMoonPreset : public Component {
public:
    Ref<GravitySim> sim;

private:
    void Start() override;
};

/// Draws the rig's first mover's path over `previewSeconds`, without contacts.
class OrbitPathDrawer : public Component {
public:
    Ref<GravitySim> sim;
    int samples = 256;
    double previewSeconds = 86400; ///< One day.
    Ref<LineRenderer> lr;

private:
    void Awake() override;
    void LateUpdate() override;
};

} // namespace pelmora
