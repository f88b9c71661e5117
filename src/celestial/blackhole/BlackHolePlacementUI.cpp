/*
 * Keeps one mass in step with the slider, the label and the planet's pull. The slider, the step
 * buttons and the multipliers all go through SetMass, which clamps the value before passing it on.
 * The slider holds either the mass itself or a logarithmic position from 0 to 1.
 */
#include "celestial/blackhole/BlackHolePlacementUI.h"

#include "core/planet/QorPlanet.h"
#include "engine/text/Format.h"

namespace pelmora {

// The largest unit is tested first: 2500 gives "2.5k" and 0.05 gives "0.05".
std::string BlackHolePlacementUI::ShortMass(float mass) {
    if (mass >= 1e6f) return Format("{0:0.#}M", mass / 1e6f);
    if (mass >= 1e3f) return Format("{0:0.#}k", mass / 1e3f);
    return Format(mass >= 1 ? "{0:0.#}" : "{0:0.###}", mass);
}

void BlackHolePlacementUI::Awake() {
    // Comes before the first SetMass, which needs the slider's range and the logarithms to place
    // the handle.
    SetUpSlider();
    buttons.steps[4] = {1, -plusMinusStep};
    buttons.steps[5] = {1, plusMinusStep};
    buttons.Bind(*this, [this](Step step) { SetMass(step.From(currentSolarMass), true, true); });
    if (massSlider) massSlider->onValueChanged.Add(this, &BlackHolePlacementUI::OnMassSliderChanged);
    SetMass(defaultSolarMass, true, true);
}

void BlackHolePlacementUI::OnEnable() {
    if (currentSolarMass <= 0) currentSolarMass = defaultSolarMass;
    SetMass(currentSolarMass, true, true);
}

void BlackHolePlacementUI::SetUpSlider() {
    if (!massSlider) return;
    if (!useLogSlider) return massSlider->SetRange(minSolarMass, maxSolarMass);
    massSlider->SetRange(0, 1);
    // The floor keeps the logarithm finite when a limit is zero or negative.
    logMin = std::log10(std::max(minSolarMass, 1e-4f));
    logMax = std::log10(std::max(maxSolarMass, 1e-4f));
}

// Inverse of MassToSlider. With logarithms 0 and 4, the middle of the slider gives 10^2 = 100.
float BlackHolePlacementUI::SliderToMass(float value) const {
    if (!useLogSlider) return Clamp(value, minSolarMass, maxSolarMass);
    return std::pow(10.0f, logMin + (logMax - logMin) * Clamp01(value));
}

float BlackHolePlacementUI::MassToSlider(float mass) const {
    const float m = Clamp(mass, minSolarMass, maxSolarMass);
    if (!useLogSlider) return m;
    // Equal limits would divide by zero, so the handle then rests at 0.
    return logMin == logMax ? 0 : Clamp01((std::log10(std::max(m, 1e-4f)) - logMin) / (logMax - logMin));
}

void BlackHolePlacementUI::SetMass(float mass, bool toSlider, bool toPlanet) {
    currentSolarMass = Clamp(mass, minSolarMass, maxSolarMass);
    // Set without notifying, or the slider would call back into SetMass.
    if (toSlider && massSlider) massSlider->SetValueWithoutNotify(MassToSlider(currentSolarMass));
    SetText(massValueText, ShortMass(currentSolarMass));
    if (toPlanet) ApplyPull();
}

void BlackHolePlacementUI::ApplyPull() const {
    if (planet)
        planet->pullForceScale = Clamp(currentSolarMass * pullForceCoeffPerSolarMass, pullForceMin, pullForceMax);
}

void BlackHolePlacementUI::OnMassSliderChanged(float value) {
    // The slider already stands where the player dragged it, so it is not written back.
    SetMass(SliderToMass(value), false, true);
}

void BlackHolePlacementUI::OnClickMultiply(float factor) {
    SetMass(currentSolarMass * factor, true, true);
}

void BlackHolePlacementUI::OnClickPlus() {
    SetMass(currentSolarMass + plusMinusStep, true, true);
}

void BlackHolePlacementUI::OnClickMinus() {
    SetMass(currentSolarMass - plusMinusStep, true, true);
}

} // namespace pelmora
