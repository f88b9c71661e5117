/*
 * Carries out the launch that the player has previewed and confirmed. OnYesButton checks that
 * everything is there, takes the payment and calls ExecuteFinalOrbit, which uses up the preview,
 * writes positions and velocities to both bodies, gives the collision component its context and
 * starts the simulation. The preview is the state that links these steps: once it is reset,
 * another confirmation does nothing until there is a new one. Warnings run apart from this, as one
 * routine that fades a label in and out.
 */
#include "celestial/collision/PlanetCollisionNBodyController.h"
#include "celestial/collision/PlanetOrbitDesigner.h"
#include "celestial/collision/RockyPlanetCollision.h"
#include "core/planet/PlanetSpinBySimDay.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "wallet/Payment.h"

namespace pelmora {
namespace {

/// The launch puts a body at its start, which is a jump and not a flight: its colliders begin afresh there, or the
/// path from where it stood would touch whatever lay between.
void ArriveWithoutSweeping(const Node& body) {
    // Colliders that were off are skipped, or the launch would switch them on.
    for (SphereCollider* collider : body.GetAllInChildren<SphereCollider>()) {
        if (!collider->IsEnabled()) continue;
        collider->SetEnabled(false);
        collider->SetEnabled(true);
    }
}

} // namespace

// Matches by prefix and by case, so a node named "Mars (Clone)" gives "MARS" and "mars" gives
// "UNKNOWN". No name in the table begins another, so their order does not matter.
std::string PlanetIdFromName(std::string_view name) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 10> ids{{{"Earth", "EARTH"},
                                                                                 {"Sun", "SUN"},
                                                                                 {"Mercury", "MERCURY"},
                                                                                 {"Venus", "VENUS"},
                                                                                 {"Mars", "MARS"},
                                                                                 {"Jupiter", "JUPITER"},
                                                                                 {"Saturn", "SATURN"},
                                                                                 {"Uranus", "URANUS"},
                                                                                 {"Neptune", "NEPTUNE"},
                                                                                 {"Pluto", "PLUTO"}}};
    for (const auto& [prefix, id] : ids)
        if (name.starts_with(prefix)) return std::string(id);
    return "UNKNOWN";
}

std::string PlanetOrbitDesigner::ResolvePlanetIdFromCentralBody() const {
    if (!centralBody) return "UNKNOWN";
    LOG_INFO("name:{}", centralBody->node().name);
    return PlanetIdFromName(centralBody->node().name);
}

void PlanetOrbitDesigner::OnYesButton() {
    // Without a previewed state there is nothing the player has seen to launch, and so nothing to pay for.
    if (!previewed || !centralBody || !orbitingBody || !nbody) return;
    // The payment comes before any change to the bodies, so a refusal leaves the preview in place
    // for another try.
    if (!PayOrOpenShop(cost, "PlanetCollision", ShopPanel)) {
        SetActive(popupPanel, false);
        return;
    }
    if (ProxyEarth) {
        const std::string& name = centralBody->node().name;
        // For these four the proxy is shown and the lava switched on. For other bodies the proxy
        // is hidden and the lava is left as it was.
        const bool molten = name.starts_with("Mars") || name.starts_with("Venus") || name.starts_with("Mercury") ||
                            name.starts_with("Pluto");
        SetProxyEarthVisual(molten);
        if (molten) SetActive(Lava, true);
    }
    ExecuteFinalOrbit();
    SetActive(confirmPopupPanel, false);
    lastZoneState = -1;
    lastShown.clear();
}

// The transform has to move before the colliders restart, since they begin afresh from where it
// then stands.
void PlanetOrbitDesigner::PlaceEarthAt(Vector3 start) {
    orbitingBody->position = start;
    orbitingBody->ApplyToTransform();
    ArriveWithoutSweeping(orbitingBody->node());
}

void PlanetOrbitDesigner::SetProxyEarthVisual(bool visible) {
    if (auto* renderer = ProxyEarth ? ProxyEarth->Get<MeshRenderer>() : nullptr) renderer->SetEnabled(visible);
}

// Relies on the checks in OnYesButton: the preview, both bodies and the simulation are used here
// without a test.
void PlanetOrbitDesigner::ExecuteFinalOrbit() {
    // A copy, because the reset that follows destroys the value inside the optional.
    const Preview launch = *previewed;
    previewed.reset();
    aiming = false;
    if (launch.headOn && planetSpin) planetSpin->degreesPerSimDay = 0;

    auto* collision = orbitingBody->node().GetInParents<RockyPlanetCollision>();
    if (collision) {
        // Set before the simulation starts, because the contact reads it to choose between a
        // head-on and an orbital outcome.
        collision->launchedAsHeadOn = launch.headOn;
        LOG_INFO("[PlanetOrbitDesigner] launchedAsHeadOn = {0}", launch.headOn ? "True" : "False");
    }
    NBodyBody& central = *centralBody;
    NBodyBody& orbiting = *orbitingBody;
    central.position = launch.center;
    orbiting.position = launch.state.start;
    // The preview holds only a relative velocity; the masses and locks go along to divide it
    // between the two bodies.
    std::tie(central.velocity, orbiting.velocity) =
        SplitVelocity(launch.state.vRel, central.mass, orbiting.mass, central.isLocked, orbiting.isLocked);
    central.ApplyToTransform();
    ArriveWithoutSweeping(central.node());
    PlaceEarthAt(launch.state.start);
    ClearLine();
    if (collision) {
        const std::string planetId = ResolvePlanetIdFromCentralBody();
        // Without this context a contact shows no report, so it too has to precede the start of
        // the simulation.
        collision->SetupReportContext(planetId, launch.headOn);
        LOG_INFO("[PlanetOrbitDesigner] ReportContext -> planetId={0}, isHeadOn={1}", planetId,
                 launch.headOn ? "True" : "False");
    }
    if (!nbody->simulationRunning) nbody->StartSimulation();
    SetEnabled(false);
}

void PlanetOrbitDesigner::ShowWarning(const std::string& msg) {
    // Two routines running at once would both write the alpha of the same label.
    messageRoutine.Stop();
    messageRoutine = StartRoutine(ShowMessageRoutine(msg));
}

// The message is taken by value: the coroutine outlives the call, and a reference could dangle
// after the first wait.
Routine PlanetOrbitDesigner::ShowMessageRoutine(std::string message) {
    if (!rocheWarningText) co_return;
    const auto fade = [this](float alpha) {
        if (rocheWarningText) rocheWarningText->color.a = alpha;
    };
    rocheWarningText->SetText(message);
    rocheWarningText->node().SetActive(true);
    // The label stays up for five seconds from the start of its fade in, and goes in the one second of its fade out.
    float elapsed = 0;
    for (; elapsed < 0.3f; elapsed += Time::delta) {
        fade(elapsed / 0.3f);
        co_await Wait::NextFrame();
    }
    // The last alpha drawn in the loop is below 1, so the full value is set here.
    fade(1);
    // A fade in that ended at 0.32 seconds leaves 4.68 to wait.
    co_await Wait::Seconds(5 - elapsed);
    for (float t = 0; t < 1; t += Time::delta) {
        fade(1 - t);
        co_await Wait::NextFrame();
    }
    fade(0);
    HideWarning();
}

} // namespace pelmora
