#pragma once

#include "engine/scene/Template.h"
#include "weather/hurricane/HurricaneCenter.h"

namespace pelmora {

/// Shows the hurricane by an object made from `prefab`, kept over the centre on `sphere`, sized by the sphere and
/// turned to the camera. The object lives while the anchor is enabled.
class HurricanePrefabAnchor : public Component {
public:
    static constexpr std::string_view instanceName = "[Hurricane Marker Instance]";

    Template prefab;
    Ref<Node> sphere;
    MaterialPtr hurricaneMat;
    std::string latProp = "_CenterLat";
    std::string lonProp = "_CenterLon";
    std::string latLonVecProp = "_CenterLatLon";
    float altitude = 0; ///< World units above the sphere.
    float sizeByRadius = 0.03f; ///< Of the sphere's radius.
    bool billboardToCamera = true;
    Ref<Node> instance;

private:
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    /// Makes the visible marker, or says what is missing and switches the anchor off.
    void Spawn();

    bool started = false;
};

} // namespace pelmora
