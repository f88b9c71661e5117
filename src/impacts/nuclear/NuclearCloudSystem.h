#pragma once

#include "core/planet/QorPlanet.h"
#include "impacts/nuclear/NuclearCloudProfile.h"

#include <array>
#include <optional>

namespace pelmora {

class NuclearCloudVisual;
class NuclearFlashSystem;

/// Shows nuclear bursts on the planet: a flash for each, and a mushroom cloud from a small pool, which favours those
/// that the camera can see. The clouds' material is the resource "NuclearCloud".
class NuclearCloudSystem : public Component {
public:
    static constexpr std::size_t Capacity = 12;
    static constexpr float MinimumGrowthSeconds = 14; ///< A younger cloud in view gives way only to a far taller one.

    /// `radiusKm` is the planet's.
    void Spawn(QorPlanet* planet, Vector3 groundPoint, float yieldMt, float radiusKm, bool ocean,
               float leastScreenShare = leastCloudScreenShare);
    bool IsFacingCamera(Vector3 point) const;
    /// In the world, the ground or the sea straight below or above the point.
    static Vector3 SurfacePoint(const QorPlanet& planet, Vector3 point);
    void Clear();

private:
    void Update() override;
    void OnDestroy() override;
    std::optional<std::size_t> ChooseSlot(Vector3 groundPoint, float yieldMt) const;

    std::array<Ref<NuclearCloudVisual>, Capacity> clouds;
    std::size_t next = 0; ///< Where the search for a slot starts.
    Ref<NuclearFlashSystem> flashes;
    MaterialPtr source;
    Ref<QorPlanet> terrain;
};

} // namespace pelmora
