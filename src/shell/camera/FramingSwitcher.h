#pragma once

#include "engine/camera/FollowCamera.h"
#include "engine/math/Curve.h"

namespace pelmora {

/// Slides the planet aside for an open side menu, and back. It sits on the follow camera's node.
class FramingSwitcher : public Component {
public:
    float centerX = 0; ///< In screens from the centre.
    float leftX = -0.15f;
    float duration = 0.35f; ///< Seconds.
    Curve ease = Curve::EaseInOut();

    void ToLeft() { SlideTo(leftX); }
    void ToCenter() { SlideTo(centerX); }

private:
    void Awake() override;
    void SlideTo(float x);
    Routine Slide(float x);

    Ref<FollowCamera> composer;
    RoutineHandle slide;
};

} // namespace pelmora
