/*
 * Links a slider to the ring wave's scale, in steps of 8, so that a slider value of 10 applies as
 * 80.
 */
#include "impacts/tsunami/TsunamiUI.h"

namespace pelmora {
namespace {

constexpr float scalePerStep = 8;

} // namespace

void TsunamiUI::Awake() {
    if (!wave) wave = PlanetWaterWave::Instance;
    if (!scaleSlider) return;
    scaleSlider->wholeNumbers = true;
    if (wave) scaleSlider->SetValue(wave->waveScale / scalePerStep);
    // Added after the starting value is set, so the label needs its own refresh below.
    scaleSlider->onValueChanged.Add(this, &TsunamiUI::OnSliderChanged);
    RefreshLabel();
}

void TsunamiUI::ApplyScaleFromUI() {
    if (!wave || !scaleSlider) return;
    wave->waveScale = scalePerStep * scaleSlider->Value();
    RefreshLabel();
}

void TsunamiUI::RefreshLabel() const {
    if (scaleSlider) SetText(valueText, Format("쓰나미 규모: {0:0}", scaleSlider->Value()));
}

} // namespace pelmora
