#pragma once

#include "engine/scene/Node.h"

namespace pelmora {

/// Sits on the Sun, and keeps it over the view's left shoulder while Mars is shown. With the axis tilted, any fixed Sun
/// would leave one cap in polar night, and the caps are what the player aims at.
class MarsDaylight : public Component {
public:
    Ref<Node> camera;

private:
    void LateUpdate() override;

    std::optional<Quaternion> overEarth; ///< The Sun's rotation, kept during a visit.
};

} // namespace pelmora
