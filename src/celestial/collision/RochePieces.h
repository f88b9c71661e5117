#pragma once

#include "engine/physics/RigidBody.h"

// Two simple piece controllers for rigid pieces placed in a scene. Each wakes when the Earth comes within a Roche
// distance of the tide source, and then drives its piece along the Earth-source axis with a tidal acceleration.
namespace pelmora {

class RochePieceController : public Component {
public:
    Ref<Node> earthCenter, tideSource;
    float rocheEnterDistance = 80000;
    float rocheMaxStretchDistance = 40000;
    float maxTidalStrength = 1.6f;
    float sideDamp = 5; ///< Per second.
    float minAxisSpeed = 0;
    bool constrainSideways = true;
    bool autoActivateByDistance = true;

    bool Activated() const { return activated; }
    void SetupRoche(Node* earth, Node* source, float enterDistance, float maxStretchDistance, float maxStrength);
    void ActivateBreakup();

private:
    void Awake() override { rb = node().Get<RigidBody>(); }
    void FixedUpdate() override;

    bool activated = false;
    Ref<RigidBody> rb;
};

class EarthPieceParticleController : public Component {
public:
    Ref<Node> earthCenter, tideSource;
    float rocheEnterDistance = 3000;
    float baseAxisSpeed = 120;
    float spreadSpeed = 40;
    float tidalForce = 30;
    float maxOffsetForTide = 4000;
    float sideDamp = 1; ///< Per second.

    bool Activated() const { return activated; }
    void Setup(Node* earth, Node* source, float enterDistance, float force);
    void ActivateBreakup();

private:
    void Awake() override { rb = node().Get<RigidBody>(); }
    void FixedUpdate() override;

    bool activated = false;
    Ref<RigidBody> rb;
};

/// 0 at the larger of the two distances, rising to 1 at the smaller; 0 when they are equal.
float RocheRamp(float distance, float enterDistance, float maxStretchDistance);

} // namespace pelmora
