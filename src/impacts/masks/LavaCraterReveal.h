#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace pelmora {

/// Eases a radius on its renderer's material whenever it is enabled.
class LavaCraterReveal : public Component {
public:
    std::string revealPropertyName = "_RevealRadius";
    float revealDuration = 1; ///< Seconds.
    float startRadius = 0;
    float endRadius = 1.2f;

private:
    void Awake() override;
    void OnEnable() override;
    Routine Reveal();

    MaterialPtr material;
    RoutineHandle revealing;
};

} // namespace pelmora
