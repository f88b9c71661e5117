#pragma once

#include "mars/view/MarsPlanetView.h"
#include "shell/camera/EarthOrCameraRotate.h"

namespace pelmora {

/// One paid impact on Mars, in real seconds: the camera follows the impactor down, it detonates, and the dust spreads.
class MarsImpactSequence {
public:
    static constexpr float ApproachSeconds = 5;
    static constexpr float TotalSeconds = 10.3f;

    struct Impactor {
        Vector3 direction; ///< Of its target, in the planet's frame.
        bool meteor = true;
        double size = 0; ///< The diameter in km, or the yield in megatons.
    };
    /// What a frame of it brought.
    enum class Outcome { Nothing, Detonated, ReportDue };

    bool IsPlaying() const { return playing; }
    void Begin(const Impactor& impactor, MarsPlanetView& view, EarthOrCameraRotate& rig);
    Outcome Update(MarsClimateModel& model);
    /// Gives the camera back; the impact plays on, and ends without its report.
    void Dismiss();
    /// What it has done to the climate and the ground stays.
    void Cancel();

private:
    void BorrowCamera();
    void SteerCamera();
    bool Detonate(MarsClimateModel& model);
    void RestoreImpactCamera();

    Ref<MarsPlanetView> planet;
    Ref<EarthOrCameraRotate> orbit;
    Impactor pending;
    float pendingSurfaceRadius = 1;
    float sequenceAge = 0;
    bool playing = false;
    bool impactApplied = false;
    bool reportAfterImpact = false;

    Ref<Node> impactFocus;
    Ref<Node> preImpactFollow;
    float preImpactDistance = 0;
    float preImpactMin = 0;
    bool impactCameraActive = false;
};

} // namespace pelmora
