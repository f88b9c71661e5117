#pragma once

#include "weather/hurricane/HurricaneCenter.h"
#include "weather/hurricane/SSTCoolingDriver.h"

namespace pelmora {

/// Hands the hurricane's centre to the sea-surface cooling every frame.
class HurricaneSSTLinkMat : public Component {
public:
    MaterialPtr hurricaneMat; ///< The material of a renderer on this node while unset.
    std::string centerLatProp = "_CenterLat";
    std::string centerLonProp = "_CenterLon";
    std::string centerLatLonVecProp = "_CenterLatLon";
    Ref<SSTCoolingDriver> sst;
    bool enableCooling = true;

private:
    void Update() override;
};

} // namespace pelmora
