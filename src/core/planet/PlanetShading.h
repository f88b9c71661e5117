#pragma once

#include "core/planet/QorPlanet.h"

namespace pelmora {

/// Keeps the planet on its node on the cheaper variant of its shader while no disaster or climate shows on it.
/// Make it after the components that write the shader's values.
class PlanetShading : public Component {
public:
    static constexpr std::string_view disturbedKeyword = "DISTURBED";

private:
    void Start() override;
    void LateUpdate() override;

    Ref<QorPlanet> planet;
    MaterialPtr disturbedTwin; ///< Never drawn: it has the renderer compile that variant ahead of the first disaster.
};

} // namespace pelmora
