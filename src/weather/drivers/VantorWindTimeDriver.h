#pragma once

#include "engine/scene/Component.h"

namespace pelmora {

/// Publishes the wind's clock, "_VantorWindTime", for every shader: scaled seconds since the start, sped up and
/// shifted.
class VantorWindTimeDriver : public Component {
public:
    float speed = 1;
    float offset = 0; ///< Seconds.

    static constexpr const char* windTimeName = "_VantorWindTime";

private:
    void Update() override;
};

} // namespace pelmora
