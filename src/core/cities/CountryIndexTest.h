#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace pelmora {

/// A developer's probe: logs which country a map of country numbers has at 37 N 126 E.
class CountryIndexTest : public Component {
public:
    TexturePtr texture; ///< The numbers are in red.

private:
    void Start() override;
};

} // namespace pelmora
