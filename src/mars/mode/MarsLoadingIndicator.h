#pragma once

#include "engine/scene/Template.h"

namespace pelmora {

/// Darkens the screen and keeps presses from it while Mars loads, with a looping animation in real time.
class MarsLoadingIndicator : public Component {
public:
    static constexpr const char* resource = "MarsSimulation/LoadingIndicator";

    /// What that resource holds.
    struct Animation {
        Template look;
        float length = 1; ///< Seconds.
        std::function<void(Node& indicator, float seconds)> clip; ///< Poses it; it stands still without one.
    };

    /// It starts hidden.
    static MarsLoadingIndicator& Create(Node& canvas);
    /// Starts the animation afresh.
    void Show(bool visible);

private:
    void Update() override;

    Ref<Node> indicator;
    std::shared_ptr<const Animation> animation;
    double started = 0;
};

} // namespace pelmora
