#pragma once

#include "core/planet/PlanetSpinBySimDay.h"

namespace pelmora {

/// The player's switch for the planet's spin and its shells, and so the one place that knows how fast it should turn.
/// It sits on a node that is always active.
class SimpleToggleView : public Component {
public:
    static inline Ref<SimpleToggleView> Instance;

    Ref<Node> onStateObj;
    Ref<Node> offStateObj;
    Ref<Node> cloud;
    Ref<Node> aurora;
    Ref<Node> atmosphere;
    Ref<PlanetSpinBySimDay> planetSpin;
    float onRotationDegPerDay = 360;
    float offRotationDegPerDay = 0;
    float rotationScale = 1; ///< The player's, as a multiple of the Earth's. The parameter panel keeps it.
    bool isOn = true;

    bool IsOn() const { return isOn; }
    void SetToggle(bool value);
    void Toggle() { SetToggle(!isOn); }
    /// The rate that the player has asked for, in degrees per simulated day.
    float ChosenRate() const { return isOn ? onRotationDegPerDay * rotationScale : offRotationDegPerDay; }

    Ref<Component> spinHolder; ///< The launcher whose target pick is open, if any. See `HoldSpin`.

private:
    void Awake() override;
};

/// Holds the planet still, for a target pick or a disaster. Like `RestoreSpin`, it does nothing without a switch.
void PauseSpin();
/// Lets the planet turn as the player has chosen, which may be not at all. Safe without a pause before it. While a
/// pick holds the spin it does nothing, so that a disaster that ends meanwhile cannot turn the ground under the aim.
void RestoreSpin();
/// From a pick's arming to its end: only the player's switch changes the spin then. The holder restores it after
/// `ReleaseSpin` when it gives up, or leaves that to the disaster that it launched.
void HoldSpin(Component& holder);
void ReleaseSpin(const Component& holder);

} // namespace pelmora
