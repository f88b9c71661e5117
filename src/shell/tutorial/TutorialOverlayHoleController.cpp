/*
 * Turns a target's place on screen into the hole's centre, radius and softness, and hands these to
 * the overlay's material. `SetHole` is the one place that changes them, so the fields, the pointer
 * and the material stay in step. Dimming is apart from this and changes only the image's alpha.
 */
#include "shell/tutorial/TutorialOverlayHoleController.h"

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

namespace pelmora {

void TutorialOverlayHoleController::Awake() {
    if (!overlayImage) overlayImage = node().Get<Image>();
    if (overlayImage) {
        // A copy of its own, so the hole's values do not reach other images with the same
        // material. Without a material, `FocusOnTarget` does nothing.
        if (overlayImage->material) runtimeMaterial = overlayImage->material = overlayImage->material->Copy();
        // Kept before `SetDimBackground(false)` can overwrite it with 0.
        dimmedAlpha = overlayImage->color.a;
    }
    DisableHole();
}

void TutorialOverlayHoleController::FocusOnTarget(const UiRect* target, std::optional<float> radiusOverride) {
    if (!runtimeMaterial || !target) return;
    const Vector2 point = target->ScreenRect().Center();
    const Vector2 screen = Screen::Size();
    SetHole(true, {Clamp01(point.x / screen.x), Clamp01(point.y / screen.y)}, radiusOverride.value_or(defaultRadius),
            defaultSoftness);
    const Canvas* canvas = node().GetInParents<Canvas>();
    // At a scale of 1.5, an offset of -80 becomes -120 screen pixels.
    if (pointer && canvas) pointer->MoveToScreenPoint(point + pointerOffset * canvas->ScaleFactor());
}

void TutorialOverlayHoleController::DisableHole() {
    SetHole(false, {-1, -1}, 0, 0);
}

void TutorialOverlayHoleController::SetHole(bool shown, Vector2 newCenter, float newRadius, float newSoftness) {
    hasHole = shown;
    center01 = newCenter;
    radius = newRadius;
    softness = newSoftness;
    if (pointer) pointer->node().SetActive(shown);
    if (!runtimeMaterial) return;
    runtimeMaterial->Set("_HoleCenter", Vector4{center01.x, center01.y, 0, 0});
    runtimeMaterial->Set("_HoleRadius", radius);
    runtimeMaterial->Set("_HoleSoftness", softness);
}

void TutorialOverlayHoleController::SetDimBackground(bool enabled) {
    if (overlayImage) overlayImage->color.a = enabled ? dimmedAlpha : 0;
}

} // namespace pelmora
