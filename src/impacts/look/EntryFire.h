#pragma once

#include "engine/math/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "impacts/bodies/FallingBody.h"

namespace pelmora {

/// What is seen of a falling body: its model, and the glow, flame, sparks and smoke of its way down.
///
/// It starts as a child of the body and moves under the planet, so that its smoke outlasts the impact. It shows the
/// fall on a slant that ends at the same point, because the camera looks down the true path and would see no trail at
/// all.
class EntryFire : public Component {
public:
    Ref<FallingBody> body;
    Ref<MeshRenderer> model; ///< Of radius 1, nose along +Z. It is given "_Heat" and "_Heading".
    Ref<MeshRenderer> glow; ///< It is given "_Heat".
    Ref<LineRenderer> flame;
    Ref<ParticleSystem> smoke, sparks;

    /// The model's radius is `sizeFactor` x the body's scale ^ `sizeExponent`, and never less than that scale: true
    /// sizes span four powers of ten, most of them invisible.
    float sizeFactor = 30;
    float sizeExponent = 0.3f;
    float slant = 0.42f; ///< Units to the side for each unit of height.
    float tumbleDegPerSecond = 0;
    float flameStart = 0; ///< This and the next two are in the model's radii; the flame starts behind its centre.
    float flameWidth = 3;
    float glowRadius = 4;
    float flameLength = 1; ///< As a share of a meteor's.
    float sparksPerSecond = 0;

private:
    void Start() override;
    void LateUpdate() override;
    void ShowAt(Vector3 head, Vector3 heading, float heat);
    void Shed(Vector3 from, Vector3 to, float heat);
    void BurnOut();

    Random random{1};
    Vector3 side; ///< Everything is in the planet's frame, which its node shares.
    std::optional<Vector3> lastHead;
    float radius = 1;
    float age = 0;
    float smokeOwed = 0, sparksOwed = 0;
    bool burntOut = false;
};

} // namespace pelmora
