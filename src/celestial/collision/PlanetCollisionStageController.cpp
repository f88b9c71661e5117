#include "celestial/collision/PlanetCollisionStageController.h"

#include "celestial/collision/EarthTidalStretch.h"
#include "celestial/collision/PlanetCollisionNBodyController.h"
#include "celestial/collision/PlanetMagmaDeformer.h"
#include "celestial/collision/PlanetOrbitDesigner.h"
#include "celestial/collision/RockyPlanetCollision.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "shell/camera/EarthOrCameraRotate.h"

namespace pelmora {
namespace {

std::vector<Ref<FragmentRealGravity>> FragmentsUnder(const Node& root) {
    std::vector<Ref<FragmentRealGravity>> all;
    for (FragmentRealGravity* fragment : root.GetAllInChildren<FragmentRealGravity>(Inactive::Include))
        all.emplace_back(fragment);
    return all;
}

bool HasLiveEntry(const std::vector<Ref<FragmentRealGravity>>& list) {
    return std::ranges::any_of(list, [](const auto& fragment) { return fragment.Get() != nullptr; });
}

/// Of the view's reach: the sideways swing of a drag where its shot begins to bend into an orbit, and where it is one.
constexpr float sideStart = 0.03f, sideFull = 0.3f;

} // namespace

float CollisionViewDistance(float planetScale) {
    return Clamp(planetScale * 4.5662103f + 867.5791f, 800.0f, 20000.0f);
}

bool UsesProxyEarth(std::string_view displayName) {
    return displayName == "Mars" || displayName == "Venus" || displayName == "Mercury" || displayName == "Pluto";
}

void PlanetCollisionStageController::Awake() {
    if (earthFragments.empty() && earthCollision) earthFragments = FragmentsUnder(*earthCollision);
    if (planetFragments.empty() && planetSpawnRoot) planetFragments = FragmentsUnder(*planetSpawnRoot);
}

void PlanetCollisionStageController::Start() {
    if (!Moon) Moon = World::FindNode("MoonObject", Inactive::Include);
}

void PlanetCollisionStageController::SelectPlanetByIndex(int index) {
    if (planetPresets.empty()) return Log::Warning("[PlanetCollisionStage] PlanetPresets 배열 비어 있음");
    if (index < 0 || index >= std::ssize(planetPresets))
        return Log::Warning("[PlanetCollisionStage] 잘못된 index: {0}", index);
    const PlanetPreset& preset = planetPresets[static_cast<std::size_t>(index)];
    if (!CanSpawn(preset)) return;
    HideEarthAndMoon();
    SpawnAndFocusPlanet(preset);
}

void PlanetCollisionStageController::SelectPlanetById(const std::string& id) {
    const auto found = std::ranges::find(planetPresets, id, &PlanetPreset::id);
    if (found == planetPresets.end())
        return Log::Warning("[PlanetCollisionStage] ID '{}'에 해당하는 프리셋을 찾지 못했습니다.", id);
    if (!CanSpawn(*found)) return;
    HideEarthAndMoon();
    SpawnAndFocusPlanet(*found);
    if (guideText) {
        guideText->SetText("행성 중심에서 터치해서 드래그로 충돌 궤도를 만들어보세요.");
        guideText->node().SetActive(true);
    }
}

bool PlanetCollisionStageController::CanSpawn(const PlanetPreset& preset) const {
    if (nbodyController && nbodyController->simulationRunning) {
        Log::Warning("[PlanetCollisionStage] The collision is under way; reset the planet to choose another.");
        return false;
    }
    if (!earthCollision) return Log::Error("[PlanetCollisionStage] earthCollision이 설정되어 있지 않습니다."), false;
    if (!planetSpawnRoot) return Log::Error("[PlanetCollisionStage] planetSpawnRoot가 설정되어 있지 않습니다."), false;
    if (!collisionViewTarget)
        return Log::Error("[PlanetCollisionStage] collisionViewTarget이 설정되어 있지 않습니다."), false;
    if (!preset.planetTemplate)
        return Log::Error("[PlanetCollisionStage] '{}' 프리셋에 프리팹이 없습니다.", preset.displayName), false;
    return true;
}

void PlanetCollisionStageController::HideEarthAndMoon() {
    SetActive(EarthPelmora, false);
    SetActive(Moon, false);
}

void PlanetCollisionStageController::SpawnAndFocusPlanet(const PlanetPreset& preset) {
    // A choice made while Yes waits takes the place of what was being confirmed.
    if (orbitDesigner) orbitDesigner->OnNoButton();
    if (currentPlanetInstance) {
        // Gone at once: it goes only at the frame's end, and the new planet, placed where it stood, would meet it.
        currentPlanetInstance->SetActive(false);
        currentPlanetInstance->Destroy();
    }
    currentPlanetInstance = nullptr;

    const Vector3 direction =
        (preset.startDirection.SqrLength() < 1e-4f ? Vector3::right : preset.startDirection).Normalized();
    Node& planet =
        Instantiate(preset.planetTemplate, earthCollision->Position() + direction * preset.startDistanceFromEarth, {},
                    planetSpawnRoot);
    currentPlanetInstance = planet;
    currentPlanetNBody = planet.Get<NBodyBody>();
    _collisionScript = planet.Get<RockyPlanetCollision>();
    if (!currentPlanetNBody)
        Log::Error("[PlanetCollisionStage] 스폰된 행성에 NBodyBody가 없습니다! 프리팹에 추가해 주세요.");

    Node* earthSource = earthCollision;
    NBodyBody* earthBody = earthNBody;
    const bool proxy = UsesProxyEarth(preset.displayName) && ProxyEarth;
    ShowEarthAs(proxy);
    if (UsesProxyEarth(preset.displayName)) {
        SetupMagmaTargets();
        if (ProxyEarth) {
            earthSource = ProxyEarth;
            if (auto* proxyBody = ProxyEarth->Get<NBodyBody>()) earthBody = proxyBody;
        } else {
            Log::Warning("[PlanetCollisionStage] ProxyEarth가 설정되지 않았습니다. Earth_Collision을 계속 사용합니다.");
        }
    }
    // The pieces of the planet that was replaced went with it; the new planet's need their sources.
    planetFragments = FragmentsUnder(planet);
    SetupFragmentGravity(&planet, currentPlanetNBody, earthSource, earthBody);

    if (earthStretch) {
        earthStretch->earthNBody = earthBody;
        if (preset.useCustomRoche)
            earthStretch->SetTideSource(&planet, preset.rocheEnterDistance, preset.rocheMaxStretchDistance,
                                        preset.maxTidalStretch);
        else
            earthStretch->SetTideSource(&planet, -1, -1, -1);
    }
    launchedEarth = earthBody;
    if (nbodyController) {
        nbodyController->bodies.clear();
        if (earthBody) nbodyController->bodies.emplace_back(earthBody);
        if (currentPlanetNBody) nbodyController->bodies.push_back(currentPlanetNBody);
        nbodyController->RegisterBodiesFromScene();
    } else {
        Log::Warning("[PlanetCollisionStage] nbodyController가 설정되지 않았습니다.");
    }
    if (orbitDesigner) {
        orbitDesigner->node().SetActive(true);
        orbitDesigner->nbody = nbodyController;
        orbitDesigner->centralBody = currentPlanetNBody;
        orbitDesigner->orbitingBody = earthBody;
        // Out of the tides' reach, which would stretch and dry it before the player pays, and within the view.
        if (preset.frameRadius > 0) {
            DragShape& shape = orbitDesigner->shape;
            if (earthStretch) shape.minRadius = earthStretch->rocheEnterDistance;
            shape.maxRadius = preset.frameRadius;
            // A swing as wide on the screen bends the shot as much round every planet.
            shape.perpStartWorld = sideStart * preset.frameRadius;
            shape.perpFullWorld = sideFull * preset.frameRadius;
        }
    }
    frameRadius = preset.frameRadius;
    UpdateCollisionViewTargetPosition();
    SetupCameraDistanceByScale();
    if (cameraController)
        cameraController->EnterCollisionView();
    else
        Log::Warning("[PlanetCollisionStage] cameraController가 없어서 카메라 모드를 전환할 수 없습니다.");
}

void PlanetCollisionStageController::ShowEarthAs(bool proxy) {
    if (earthLook) {
        SetActive(earthLook, !proxy);
        // The simulation's start would bring it back beside the proxy.
        if (nbodyController) std::erase(nbodyController->earth, earthLook);
        if (nbodyController && !proxy) nbodyController->earth.push_back(earthLook);
    }
    if (!ProxyEarth) return;
    if (auto* look = ProxyEarth->Get<MeshRenderer>()) look->SetEnabled(proxy);
    // Where the collision Earth stands, as the planet was placed from there.
    ProxyEarth->SetLocalPosition({});
    if (auto* body = ProxyEarth->Get<NBodyBody>()) body->position = ProxyEarth->Position();
}

void PlanetCollisionStageController::SetupMagmaTargets() {
    if (!ProxyEarth || !currentPlanetInstance) return;
    for (PlanetMagmaDeformer* magma : ProxyEarth->GetAllInChildren<PlanetMagmaDeformer>(Inactive::Include))
        magma->targetPlanet = currentPlanetInstance;
    for (PlanetMagmaDeformer* magma : currentPlanetInstance->GetAllInChildren<PlanetMagmaDeformer>(Inactive::Include))
        magma->targetPlanet = ProxyEarth;
}

void PlanetCollisionStageController::SetupFragmentGravity(Node* planetInstance, const NBodyBody* planetNBody,
                                                          Node* earthSource, const NBodyBody* earthBody) {
    if (!HasLiveEntry(earthFragments) && earthCollision) earthFragments = FragmentsUnder(*earthCollision);
    if (!HasLiveEntry(planetFragments) && planetInstance) planetFragments = FragmentsUnder(*planetInstance);
    if (!HasLiveEntry(earthFragments) && !HasLiveEntry(planetFragments)) return;
    const std::vector<FragmentRealGravity::GravitySource> sources{
        {planetInstance, planetNBody ? planetNBody->mass : 1},
        {earthSource ? earthSource : earthCollision.Get(), earthBody ? earthBody->mass : 1}};
    for (const auto* list : {&earthFragments, &planetFragments})
        for (const auto& fragment : *list)
            if (fragment) fragment->SetSources(sources);
}

void PlanetCollisionStageController::UpdateCollisionViewTargetPosition() {
    if (!collisionViewTarget || !currentPlanetInstance) return;
    const Vector3 planet = currentPlanetInstance->Position();
    if (!nbodyController || !nbodyController->simulationRunning || !launchedEarth || !currentPlanetNBody) {
        // A window that changes its shape keeps the stage in view.
        if (cameraController && frameRadius > 0) cameraController->HoldInCollisionView(frameRadius);
        return collisionViewTarget->SetPosition(planet);
    }
    // The player paid to watch the Earth stretched and torn, which happens out where its orbit runs: the view holds
    // the planet and an Earth drawn out to twice its width. One that will come back is held out to four times the
    // distance where the tides begin, and one flung away to twice it, from where the view goes with it; farther, both
    // would be specks. The bodies' radii are their merge radii, nine tenths of their own.
    const Vector3 toEarth = launchedEarth->node().Position() - planet;
    const float apart = toEarth.Length();
    const float held = earthStretch ? std::min(apart, (IsBound() ? 4 : 2) * earthStretch->rocheEnterDistance) : apart;
    collisionViewTarget->SetPosition(apart > 0 ? planet + toEarth * (0.5f * held / apart) : planet);
    const float reach = 0.5f * held + std::max(currentPlanetNBody->radius, 2 * launchedEarth->radius) / 0.9f;
    if (cameraController) cameraController->HoldInCollisionView(reach);
}

void PlanetCollisionStageController::SetupCameraDistanceByScale() {
    if (!cameraController || !currentPlanetInstance) return;
    const float byScale = CollisionViewDistance(currentPlanetInstance->WorldScale().x);
    cameraController->SetCollisionViewDistance(
        frameRadius > 0 ? std::max(byScale, cameraController->CollisionDistanceToHold(frameRadius)) : byScale);
}

void PlanetCollisionStageController::LateUpdate() {
    if (flownPast || !currentPlanetInstance || (_collisionScript && _collisionScript->HasCollided())) return;
    UpdateCollisionViewTargetPosition();
    if (EarthFliesPast()) {
        flownPast = true;
        StartRoutine(WatchTheEarthGo());
    }
}

bool PlanetCollisionStageController::IsBound() const {
    const Vector3 apart = launchedEarth->position - currentPlanetNBody->position;
    const Vector3 away = launchedEarth->velocity - currentPlanetNBody->velocity;
    const float pull = nbodyController->G * (launchedEarth->mass + currentPlanetNBody->mass);
    return away.SqrLength() / 2 <= pull / std::max(apart.Length(), 1e-3f);
}

bool PlanetCollisionStageController::EarthFliesPast() const {
    if (!nbodyController || !nbodyController->simulationRunning || !launchedEarth || !currentPlanetNBody ||
        !earthStretch)
        return false;
    const Vector3 apart = launchedEarth->position - currentPlanetNBody->position;
    const Vector3 away = launchedEarth->velocity - currentPlanetNBody->velocity;
    return apart.Length() > 2 * earthStretch->rocheEnterDistance && Dot(apart, away) > 0 && !IsBound();
}

Routine PlanetCollisionStageController::WatchTheEarthGo() {
    // The view turns from the planet to the Earth on its way, and goes with it a while.
    for (float watched = 0; watched < flybyWatchSeconds && launchedEarth; watched += Time::delta) {
        if (collisionViewTarget) {
            const Vector3 at = collisionViewTarget->Position();
            const Vector3 earth = launchedEarth->node().Position();
            collisionViewTarget->SetPosition(Lerp(at, earth, std::min(1.0f, 3 * Time::delta)));
        }
        co_await Wait::NextFrame();
    }
    BringBackTheEarth();
}

void PlanetCollisionStageController::BringBackTheEarth() {
    SetActive(currentPlanetInstance, false);
    SetActive(EarthPelmora, true);
    SetActive(Moon, true);
    if (cameraController) cameraController->ExitCollisionView();
}

} // namespace pelmora
