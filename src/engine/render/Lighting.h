#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Node.h"

namespace pelmora {

/// The scene's one light. It shines along its node's +Z, from infinitely far away.
class SunLight : public Component {
public:
    static inline Ref<SunLight> Instance;

    Color color;
    float intensity = 1;
    Color ambient{0.02f, 0.025f, 0.035f};

private:
    void OnEnable() override { Instance = this; }
};

/// How the scene's light becomes the picture. The defaults hold where a scene has none.
class PostProcessing : public Component {
public:
    static inline Ref<PostProcessing> Instance;

    float exposure = 1;
    float bloomIntensity = 0.3f;
    float bloomThreshold = 1;

private:
    void OnEnable() override { Instance = this; }
};

} // namespace pelmora
