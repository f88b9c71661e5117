#pragma once

#include "impacts/terrain/ImpactDeformer.h"

namespace pelmora {

/// Feeds tapped dents to the deformer a few a frame, the newest first, and merges those that lie close together.
class TerrainImpactSystem : public Component {
public:
    enum class DeformPolarity { Crater, Mound };

    Ref<QorPlanet> targetPlanet;
    Ref<ImpactDeformer> deformer;
    DeformPolarity polarity = DeformPolarity::Crater;
    float strengthMagnitude = 1;
    bool invertNormal = false;
    int maxImpactsPerFrame = 2;
    float rebuildDelay = 0.12f; ///< Real seconds from the last tap to one closing pass.
    float minAngularDeg = 3; ///< Closer taps merge.
    bool rebuildAtEndOfFrame = true;
    bool logTimings = false;

    void EnqueueImpact(Vector3 worldNormal);
    void SetPolarity(DeformPolarity value) { polarity = value; }
    void SetStrength(float magnitude) { strengthMagnitude = std::max(magnitude, 0.0f); }
    void SetInvertNormal(bool on) { invertNormal = on; }
    void ClearPending() { pending.clear(); }

private:
    struct Impact {
        Vector3 n;
        float w = 1; ///< How many taps it stands for.
    };

    Routine Work();
    void RequestClosingPass(int processedThisFrame) const;

    std::vector<Impact> pending;
    RoutineHandle worker;
    double lastEnqueueTime = 0;
};

} // namespace pelmora
