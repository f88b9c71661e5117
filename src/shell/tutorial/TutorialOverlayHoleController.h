#pragma once

#include "engine/ui/Image.h"

#include <optional>

namespace pelmora {

/// Dims the screen but for a soft hole, and points at what lies in it. Sizes are fractions of the screen.
class TutorialOverlayHoleController : public Component {
public:
    Ref<Image> overlayImage; ///< The one on its own node while unset.
    float defaultRadius = 0.15f;
    float defaultSoftness = 0.08f;
    Ref<UiRect> pointer;
    Vector2 pointerOffset{0, -80}; ///< From the target's centre, in canvas units.

    bool HasHole() const { return hasHole; }
    Vector2 CurrentCenter01() const { return center01; }
    float CurrentRadius() const { return radius; }
    float CurrentSoftness() const { return softness; }

    void FocusOnTarget(const UiRect* target, std::optional<float> radiusOverride = {});
    void DisableHole();
    void SetDimBackground(bool enabled);

private:
    void Awake() override;
    void SetHole(bool shown, Vector2 newCenter, float newRadius, float newSoftness);

    bool hasHole = false;
    Vector2 center01{-1, -1};
    float radius = 0;
    float softness = 0;
    MaterialPtr runtimeMaterial;
    float dimmedAlpha = 1;
};

} // namespace pelmora
