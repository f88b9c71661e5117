#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace pelmora {

class EarthOrCameraRotate;
class ImpactFXSpawner;
class MoonFallAftermath;
class SlideLerp;
class SphereCollider;

/// The Moon: it goes round the Earth with the calendar, and in a paid dive falls on it, straight or in a spiral, until
/// the tides tear its pieces (the children of `fragmentsRoot`) loose. A black hole can swallow it. Distances are world
/// units; dives move in real seconds and the orbit in simulated days. MoonOrbitFragments.cpp holds the break-up and
/// MoonOrbitReport.cpp the report.
class MoonOrbit : public Component {
public:
    static constexpr int diveCost = 50;
    static constexpr double ORBITAL_PERIOD_DAYS = 27.3217; ///< The sidereal month.

    enum class FragmentMovementType : std::int32_t { Orbital, Linear };

    struct FragmentData {
        Ref<Node> transform;
        FragmentMovementType movementType = FragmentMovementType::Orbital;
        float individualOrbitSpeed = 0; ///< Degrees a second round the ring's centre.
        float relativeLinearSpeed = 0; ///< Along the dive, on top of the Moon's own speed.
        bool fallToPlanet = false;
    };

    float orbitRadius = 8000; ///< From the Earth's centre at the start.
    double degreesPerDay = 360 / ORBITAL_PERIOD_DAYS;
    Ref<Node> earthCenter; ///< The world's origin stands in while unset.
    float diveSpeed = 2000; ///< Units a second, of the straight dive and of the pieces that spread along it.
    float stopDistance = 100; ///< From the target's centre, where a dive ends.
    float inwardSpeed = 1000; ///< Units a second, the spiral's fall.
    Ref<Node> fragmentsRoot;
    // The pieces shrink from `farScale` to `nearScale` between these distances; the first also shows the Roche label.
    float scaleDistanceStart = 5000, scaleDistanceEnd = 2500;
    float farScale = 1, nearScale = 0.4f;

    bool isOrbiting = true;
    bool isDiving = false;
    bool useSpiralMode = false;
    Ref<Node> blackHoleTarget; ///< Replaces the Earth as the straight dive's goal while set.
    Ref<EarthOrCameraRotate> cameraController;
    Ref<ImpactFXSpawner> impactFXSpawner;
    Ref<Node> planetCenterForFragments; ///< What the pieces fall on; `earthCenter` while unset.
    Ref<Label> coinText;
    Ref<SlideLerp> slideLerp;
    Ref<Node> ShopPanel;
    Ref<LocalizedText> moonReportLocalizer;
    Ref<MoonFallAftermath> aftermath; ///< Told the share of the crust that the report gives.
    Ref<Label> rocheLimitUI;
    Ref<Label> rocheDetailUI; ///< A line under the Roche label that fades with it.
    bool rocheLimitPlayed = false;

    Ref<Node> blackHole;
    bool blackHoleConsumeMode = false;
    float blackHoleDiveSpeed = 2000;
    float blackHoleStopDistance = 500; ///< Within it the Moon is destroyed.

    // The break-up.
    float linearSpreadFactor = 0.5f;
    float releaseOrbitalDistance = 1500; ///< Where the ring turns at `baseFragmentOrbitSpeedDegPerSec`.
    float releaseDirectDistance = 4000; ///< From the Earth's centre, where a dive lets its pieces go.
    float baseFragmentOrbitSpeedDegPerSec = 15;
    Ref<Node> fragmentOrbitCenter; ///< The ring's centre; the Earth's while unset.
    float planetRadiusUnits = 1000;
    float fragmentMeteorRadiusKm = 50;
    int orbitalImpactFragmentCount = 10;
    float orbitalFragmentTangentialSpeed = 1500, orbitalFragmentInwardSpeed = 500;
    float straightDiveFragmentSpeed = 2500;
    int minRingImpactCount = 10, maxRingImpactCount = 15; ///< Ring pieces that fall, both ends included.
    float ringFallInwardSpeed = 300;
    float dayChangeSec = 12.3f; ///< For the report only.
    float oceanEvapPercent = 100; ///< For the report only.
    /// The whole Moon's, as one impact and on the report, when a planet grown past its orbit takes it in.
    float swallowedImpactRadiusKm = 1737.4f;

    void StartDiveStraight();
    void StartSpiralIn();
    void CloseMenu();
    void BeginConsumeByBlackHole();
    void StartDiveToBlackHole(Node* bh);
    /// Whether a dive may start now: not while the Moon is hidden, broken up or falling into a black hole.
    bool CanStartDive() const;
    bool IsFallingIntoBlackHole() const { return blackHoleConsumeMode; }
    bool IsSwallowed() const { return swallowed; }
    void HandleCoinsChanged(int oldCoins, int newCoins);
    void RefreshCoinUI(int coins);

    void TriggerOrbitRandomImpactEvent();
    void TriggerStraightDiveImpactEvent();
    void SpawnFragmentMeteors(int randomCount, bool useOrbitalStyle);
    void CreateMeteorFromFragment(Node* piece, Node* planet, bool useOrbitalStyle);
    void moonText(bool hasRing, int fragments, float largestFragmentKm, float crustDamagePercent, float tsunamiM,
                  double energyMt, float shockwaveKm);

    float MoonDistance() const { return moonDistance; }
    bool FragmentsReleased() const { return _fragmentsReleased; }
    const std::vector<FragmentData>& ReleasedFragments() const { return _releasedFragments; }

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Vector3 EarthCenter() const;
    Vector3 RingCenter() const;
    Node* FragmentPlanet() const;
    /// Pays for a dive that can start; otherwise, or when the wallet refuses, starts nothing.
    bool PayForDive();
    /// Whether it was paid for and began.
    bool DiveStraight();
    void EndDive();
    void OrbitStep();
    void StraightStep();
    void SpiralStep();
    void BlackHoleStep();
    void ApplyRocheScale();
    /// Whether a piece still on the Moon touches the planet's trigger, which would strike it on the next step.
    bool TouchesPlanet() const;
    void Swallow();

    void PrepareDormantMeteors();
    void CheckRelease();
    void ReleaseRing(const std::vector<Node*>& pieces, Vector3 center);
    void ReleaseLinear(const std::vector<Node*>& pieces, Vector3 moon);
    void MoveReleasedFragments();
    /// How the Moon came down, which picks the report's story.
    enum class Story { Straight, Spiral, Shower, Swallowed };
    /// `fragments` is how many pieces came down, as the player sees them.
    void FillReport(Story story, int fragments);

    float moonDistance = 0;
    float _lastAppliedScale = -1;
    Vector3 _diveDirection = Vector3::forward;
    std::vector<FragmentData> _releasedFragments;
    bool _fragmentsReleased = false;
    bool swallowed = false;
    Ref<SphereCollider> planetTrigger; ///< What the pieces strike, found at the start.
};

} // namespace pelmora
