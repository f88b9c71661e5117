#pragma once

#include "core/water/PlanetWaterWave.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace pelmora {

/// A slider for the ring wave's event scale, which takes effect when it is applied.
class TsunamiUI : public Component {
public:
    Ref<Slider> scaleSlider;
    Ref<Label> valueText;
    Ref<PlanetWaterWave> wave; ///< The instance while unset.

    void OnSliderChanged(float /*value*/) { RefreshLabel(); }
    void ApplyScaleFromUI();
    void RefreshLabel() const;

private:
    void Awake() override;
};

} // namespace pelmora
