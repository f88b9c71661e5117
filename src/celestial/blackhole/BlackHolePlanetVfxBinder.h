#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace pelmora {

class AtmosphereShell;
class CloudSphere;
class PlanetSpinBySimDay;
class QorPlanet;
class SolarProminence;

/// Sits on the Earth and fades what surrounds the planet while a black hole takes it: the spin stops, the air and the
/// clouds fade, and shrink, and their objects hide, the swirl eases with the distance, and the black hole's prominence
/// flares as the planet's marker nears it. What the pull presses into the disk is drawn as torn rock.
class BlackHolePlanetVfxBinder : public Component {
public:
    Ref<QorPlanet> planet; ///< Found on this node or below it while unset; so are the next three.
    Ref<PlanetSpinBySimDay> spinBySimDay;
    Ref<AtmosphereShell> atmosphere;
    Ref<CloudSphere> cloudSphere;
    Ref<SolarProminence> prominence; ///< The placement gives it the black hole's.
    Ref<Node> lightning; ///< Hidden when the spin stops.

    float fadeStartStrength = 0; ///< Of the planet's spaghettification, where the fades begin.
    float fadeEndStrength = 5;
    float followSpeed = 6; ///< Per second, of the eased values.
    float nearDist = 1000, farDist = 30000; ///< World units.
    float swirlMin = 5.5f, swirlMax = 15; ///< At `nearDist` and at `farDist`.
    /// World units. The crust and the core that are pressed into the disk are drawn as torn rock on its scale.
    float diskInnerRadius = 330;
    Ref<Node> Aurora, Atmo, Cloud, Lightning; ///< Hidden while a black hole is active.
    /// Else the air and the clouds fade where they stand instead of sinking into the planet, and `Atmo`, `Cloud` and
    /// `Lightning` hide once they have faded.
    bool sinkAirAndClouds = true;

    /// Switches the torn rock on in the crust's and the core's shaders, which pay for it only while it is on.
    static constexpr std::string_view pressedKeyword = "PRESSED";
    /// Once all of the crust lies pressed in the disk, none of its surface is left to see, and its shader draws the
    /// rock alone.
    static constexpr std::string_view swallowedKeyword = "SWALLOWED";

    bool blackHoleConfirmed = false;
    bool cached = false;

    void NotifyBlackHoleConfirmed() { blackHoleConfirmed = true; }
    /// Writes the saved values back; the hidden objects stay hidden.
    void NotifyBlackHoleCanceledOrReset();
    /// A prominence that the set-up did not see keeps its own brightness as the calm one.
    void SetProminence(SolarProminence* value);

private:
    struct Saved {
        float spin = 0, atmosphereBrightness = 0, atmosphereRadius = 0, cloudRadius = 0;
        float prominenceBrightness = 0, prominenceNow = 0, swirl = 0;
        bool swirlCached = false, prominenceCached = false;
    };

    void Awake() override { SetUp(); }
    void OnEnable() override { SetUp(); }
    void LateUpdate() override;
    void SetUp();
    void EaseSwirl(float eased);
    void FlareProminence(float eased);
    /// Tells the crust's and the core's shaders where the disk lies, or that there is none.
    void ShowDisk(bool active);
    /// Whether every point of the crust lies where its shader draws nothing but the pressed rock.
    bool CrustLiesInDisk(Vector4 hole, Vector3 axis) const;

    Saved saved;
    bool swallowed = false;
    MaterialPtr swallowedTwin; ///< Never drawn: it has the renderer compile the rock's variant before it is needed.
};

} // namespace pelmora
