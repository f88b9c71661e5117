#pragma once

#include "engine/scene/Node.h"

namespace pelmora {

/// Removes an effect a fixed time after it appears.
class FXAutoDestroy : public Component {
public:
    float life = 6; ///< Seconds.

private:
    void OnEnable() override { node().Destroy(life); }
};

} // namespace pelmora
