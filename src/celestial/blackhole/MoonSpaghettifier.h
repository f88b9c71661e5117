#pragma once

#include "core/planet/Accretion.h"
#include "engine/render/MeshRenderer.h"

namespace pelmora {

/// Pulls the Moon's mesh into a black hole: swirled about the disk axis, flattened into the disk, collapsed inside the
/// horizon, and glowing through its vertex colours where the pull is strong. It works on a copy of its renderer's mesh,
/// recomputed from the source in every frame.
class MoonSpaghettifier : public Component {
public:
    Ref<Node> blackHole;
    float spaghettificationStrength = 0; ///< 0 (none) to 100 (full).
    float eventHorizonRadius = 0.5f; ///< In the node's units, as are the other distances.
    float swirlStrength = 15.5f;
    float pullForceScale = 0.02f;
    float dissolveStartMultiplier = 3;
    float dissolveSnap = 0.15f;
    float glowStrength = 5;
    float glowFadeByDissolve = 1;
    bool debugLog = false;

    void SetBlackHole(Node* value) { blackHole = value; }
    void SetSpaghettification(float value) { spaghettificationStrength = value; }

private:
    void Awake() override;
    void LateUpdate() override;

    Ref<MeshRenderer> renderer;
    MeshPtr source, deformed;
};

} // namespace pelmora
