#pragma once

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace pelmora {

/// Turns the touches that miss the interface into three gestures. The mouse is a finger, and its wheel a pinch.
///
/// Its pixels are those of a screen `referenceHeight` high, so that a gesture does the same at every resolution.
class InputHub : public Component {
public:
    Ref<Camera> mainCam; ///< The main one while unset.
    float dragScale = 0.02f; ///< Rotate units a pixel.
    float tapMoveThreshold = 10; ///< Pixels.
    float tapTimeThreshold = 0.25f; ///< Seconds.
    float pinchZoomScale = 0.5f; ///< Zoom units a pixel.
    float wheelNotchPixels = 120; ///< How far a notch spreads the fingers.
    float referenceHeight = 720;
    bool debugLogs = false;

    using RotateEvent = Event<Vector2>; ///< y is positive for a drag downward.
    using ZoomEvent = Event<float>; ///< Positive moves the camera away.
    using TapWorldEvent = Event<Vector3, Vector3>; ///< The point and the normal, in the world.

    RotateEvent OnRotate;
    ZoomEvent OnZoom;
    TapWorldEvent OnTapWorld;

private:
    struct TapTracker {
        Vector2 startPos;
        double startTime = 0;
        bool movedTooFar = false;
        bool active = false;
    };

    void Awake() override;
    void Update() override;
    void Pinch(const Touch& first, const Touch& second);
    void Spread(float pixels) const;
    void Drag(const Touch& touch);
    void Release(const Touch& touch);
    void CastTap(Vector2 point) const;
    /// Reference pixels to a real one.
    float PixelScale() const;

    TapTracker tap;
};

} // namespace pelmora
