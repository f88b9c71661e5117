#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "shell/panel/ButtonRow.h"

namespace pelmora {

class QorPlanet;

/// The black hole's mass, in solar masses, which sets how hard it pulls the planet.
class BlackHolePlacementUI : public Component {
public:
    Ref<QorPlanet> planet; ///< Receives the pull scale.
    Ref<Slider> massSlider;
    Ref<Label> massValueText;
    ButtonRow buttons = ButtonRow::Adding(1); ///< The factors, then minus and plus by `plusMinusStep`.
    float minSolarMass = 1;
    float maxSolarMass = 100;
    float defaultSolarMass = 1;
    bool useLogSlider = false; ///< The slider then runs 0..1 over the masses' base-10 logarithm.
    float plusMinusStep = 1;
    float pullForceCoeffPerSolarMass = 2e-5f;
    float pullForceMin = 1e-5f;
    float pullForceMax = 0.1f;

    float CurrentSolarMass() const { return currentSolarMass; }
    void OnMassSliderChanged(float value);
    void OnClickMultiply(float factor);
    void OnClickPlus();
    void OnClickMinus();

    float SliderToMass(float value) const;
    float MassToSlider(float mass) const;
    /// Such as "1", "12.5", "1.5k" or "0.25".
    static std::string ShortMass(float mass);

private:
    void Awake() override;
    void OnEnable() override;
    void SetUpSlider();
    void SetMass(float mass, bool toSlider, bool toPlanet);
    void ApplyPull() const;

    float currentSolarMass = 0;
    float logMin = 0, logMax = 0;
};

} // namespace pelmora
