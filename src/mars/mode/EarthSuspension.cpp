/*
 * Swaps the scene and the orbit camera from the Earth to Mars and back. `Begin` copies the
 * camera's settings into `saved`, stops its tracking, switches off what belongs to the Earth, and
 * then writes a view of Mars over the same settings. `End` undoes this from what `Begin` stored:
 * the view, the list of nodes it switched off, and the callback that resumes tracking. The two
 * must alternate, since a second `Begin` in a row would store the Mars view as the Earth's.
 */
#include "mars/mode/EarthSuspension.h"

#include "engine/render/Lighting.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "mars/view/MarsPlanetView.h"
#include "wallet/ads/Kestrune_AdsManager.h"

namespace pelmora {
namespace {

constexpr std::array sceneObjects{"Earth",
                                  "MoonObject",
                                  "PlanetCollisionStage",
                                  "PlanetFrag",
                                  "HurricaneRig",
                                  "HurricanePrefabAnchor ",
                                  "TyphoonDebug",
                                  "ClickDeformEarth",
                                  "ClickDeformEarthAdapter",
                                  "InteractionManager"};
constexpr std::array canvasChildren{"UIDefaultsBinder ", "ExtremeTimer",    "RunExperimentButton",
                                    "CycloneDisaster",   "DeathPanel",      "RocheLimitText",
                                    "RocheText",         "PlanetGuideText", "RocheWarningText"};

/// Every other root is the Earth's: a launcher, or something that is falling on it.
bool ServesBothPlanets(const Node& root) {
    return root.IsKeptAcrossScenes() || root.Get<Canvas>() || root.Get<Camera>() || root.Get<InputHub>() ||
           root.Get<SunLight>() || root.Get<PostProcessing>() || root.Get<Kestrune_AdsManager>();
}

} // namespace

// The values go in by position, so their order must match the fields of `View`. Two floats swapped
// here would still compile. `vcam` must be set, as it is followed without a check.
EarthSuspension::View EarthSuspension::View::Of(const EarthOrCameraRotate& orbit) {
    return {
        orbit.earth,  orbit.mainOrbitTarget, orbit.vcam->target,        orbit.distance, orbit.distMin, orbit.distMax,
        orbit.camYaw, orbit.camPitch,        orbit.autoScaleWithRadius, orbit.hitMask};
}

void EarthSuspension::View::GiveTo(EarthOrCameraRotate& orbit) const {
    orbit.earth = centre;
    orbit.mainOrbitTarget = mainTarget;
    orbit.vcam->target = follow;
    orbit.distance = distance;
    orbit.distMin = distMin;
    orbit.distMax = distMax;
    orbit.camYaw = yaw;
    orbit.camPitch = pitch;
    orbit.autoScaleWithRadius = autoScale;
    orbit.hitMask = grabbed;
}

void EarthSuspension::Begin(Node& canvas, const Node& clock, EarthOrCameraRotate& orbit, Node& mars) {
    // The copy has to come first, because `GiveTo` below overwrites these very fields.
    saved = View::Of(orbit);
    resumeCameraTracking = orbit.SuspendTrackingForPlanetView();
    SuspendObjects(canvas, clock);

    constexpr float radius = MarsPlanetView::WorldRadius;
    // Distances are multiples of the radius: the view starts at 3.5 and may zoom between 1.25, a
    // quarter radius above the sphere, and 12. `autoScale` is not named, so it takes its default,
    // false.
    const View ofMars{.centre = mars,
                      .mainTarget = mars,
                      .follow = mars,
                      .distance = 3.5f * radius,
                      .distMin = 1.25f * radius,
                      .distMax = 12 * radius,
                      .yaw = -25,
                      .pitch = 25,
                      // Spun about the world's up, tilted Mars would only wobble, and a drag could never bring its
                      // south cap into view. Every drag turns the view round it instead, up and down too.
                      .grabbed = 0};
    ofMars.GiveTo(orbit);
}

void EarthSuspension::SuspendObjects(Node& canvas, const Node& clock) {
    // The clock goes off with its siblings; this loop leaves their parent alone.
    if (const Node* simulation = clock.Parent())
        for (Node* child : simulation->Children()) Suspend(child);
    for (const char* name : sceneObjects) Suspend(World::FindNode(name));
    for (const char* name : canvasChildren) Suspend(canvas.Find(name));
    // A root with a canvas is kept, which is why the Earth's parts of the canvas are picked out by
    // name, before and after this loop.
    for (Node* root : World::Roots())
        if (!ServesBothPlanets(*root)) Suspend(root);
    for (const UiRect* rect : canvas.GetAllInChildren<UiRect>(Inactive::Include))
        if (Node& part = rect->node(); part.name == "Status_Population" || part.name == "DeathReportBtn")
            Suspend(&part);
}

// The searches can overlap, as a node found by name may also be a root. The second visit finds it
// off and skips it, so it is listed once. A name that finds nothing arrives as null and is skipped
// too.
void EarthSuspension::Suspend(Node* object) {
    if (!object || !object->IsActive()) return;
    suspended.emplace_back(object);
    object->SetActive(false);
}

void EarthSuspension::End(EarthOrCameraRotate& orbit) {
    saved.GiveTo(orbit);
    // The list is emptied as it is taken, so the next `Begin` starts from none.
    for (const Ref<Node>& object : std::exchange(suspended, {})) SetActive(object, true);
    if (resumeCameraTracking) std::exchange(resumeCameraTracking, nullptr)();
}

} // namespace pelmora
