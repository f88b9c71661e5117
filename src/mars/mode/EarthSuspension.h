#pragma once

#include "shell/camera/EarthOrCameraRotate.h"

namespace pelmora {

/// Puts the Earth away while Mars is shown, and gives it back as it was: its objects, and the camera's view of it.
class EarthSuspension {
public:
    /// Switches off all that shows or simulates the Earth, and turns the camera to `mars`.
    void Begin(Node& canvas, const Node& clock, EarthOrCameraRotate& orbit, Node& mars);
    void End(EarthOrCameraRotate& orbit);

private:
    struct View {
        Ref<Node> centre, mainTarget, follow;
        float distance = 0, distMin = 0, distMax = 0;
        float yaw = 0, pitch = 0;
        bool autoScale = false;
        LayerMask grabbed = Layers::all; ///< A drag that begins on these spins the body instead of turning the view.

        static View Of(const EarthOrCameraRotate& orbit);
        void GiveTo(EarthOrCameraRotate& orbit) const;
    };

    void SuspendObjects(Node& canvas, const Node& clock);
    /// What is off already is left alone, and so stays off afterwards.
    void Suspend(Node* object);

    std::vector<Ref<Node>> suspended;
    View saved;
    std::function<void()> resumeCameraTracking;
};

} // namespace pelmora
