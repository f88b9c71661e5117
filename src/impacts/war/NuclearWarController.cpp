/*
 * Runs a nuclear war between randomly drawn states. ExecuteWar checks the conditions, takes
 * payment, draws the participants, opens the tallies and then starts a routine for the salvo. For
 * a single missile, LaunchAndHit settles interception, direct deaths and neighbour losses at once,
 * and then spawns the trail. The nuclear list and the full country list share their records, so a
 * loss in one shows in the other. reportScheduled blocks a second war while the first still needs
 * its tallies.
 */
#include "impacts/war/NuclearWarController.h"

#include "core/cities/GeoImpactCalculator.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Device.h"
#include "impacts/war/NuclearWarResultPanel.h"
#include "impacts/war/WarCountries.h"
#include "impacts/war/WarFormulas.h"
#include "shell/audio/AudioManager.h"
#include "shell/camera/EarthOrCameraRotate.h"
#include "shell/camera/FramingSwitcher.h"
#include "shell/menu/SimpleToggleView.h"
#include "shell/menu/SlideLerp.h"
#include "wallet/Payment.h"

namespace pelmora {
namespace {

Random& Draws() {
    return Device::Get().random;
}

} // namespace

void NuclearWarController::Awake() {
    if (nuclearCountries.empty()) nuclearCountries = NuclearStates();
    if (!populationSim) populationSim = World::Find<PopulationSimulatorConfigDriven>();
    if (populationSim)
        LOG_INFO("[NuclearWarController] Linked PopulationSim: {}", populationSim->node().name);
    else
        Log::Warning("[NuclearWarController] PopulationSimulatorConfigDriven not found in scene.");
    // Without a starting population Deaths would give 0 however many were lost.
    for (const CountryPtr& state : nuclearCountries)
        if (state->initialPopulation <= 0) state->initialPopulation = state->population;
    if (!earthCenter) Log::Warning("[NuclearWarController] earthCenter가 없어 월드 원점을 지구 중심으로 씁니다.");
    // Inactive nodes are searched too, since the panel may be hidden.
    if (!resultPanel) resultPanel = World::Find<NuclearWarResultPanel>(Inactive::Include);
    if (resultPanel)
        LOG_INFO("[NuclearWarController] Found NuclearWarResultPanel: {}", resultPanel->node().name);
    else
        Log::Warning("[NuclearWarController] NuclearWarResultPanel not found in scene.");
    if (!geoCalc) geoCalc = World::Find<GeoImpactCalculator>();
    if (!geoCalc) Log::Warning("[NuclearWarController] GeoImpactCalculator not found. 이웃 나라 피해가 없습니다.");
    CacheEarthColliders();
}

// Looks once more for a calculator that Awake did not find. If there is still none, the country
// list stays empty here and ExecuteWar builds it.
void NuclearWarController::Start() {
    if (!geoCalc) geoCalc = World::Find<GeoImpactCalculator>();
    if (!geoCalc)
        return Log::Warning(
            "[NuclearWarController] Start: GeoImpactCalculator not found. Neighbor damage will be disabled.");
    BuildAllCountriesFromGeoDb();
}

void NuclearWarController::BuildAllCountriesFromGeoDb() {
    allCountries.clear();
    if (!geoCalc || !geoCalc->cityDb) {
        Log::Warning("[NuclearWarController] BuildAllCountriesFromGeoDb: {} is NULL. Using nuclearCountries only.",
                     geoCalc ? "geoCalc.cityDb" : "geoCalc");
        // Copies pointers, not records, so damage still reaches the nuclear states.
        allCountries = nuclearCountries;
        return;
    }
    allCountries = BuildCountryList(nuclearCountries, *geoCalc->cityDb);
}

// A list of nuclear states alone counts as not ready, so the fallback list is replaced as soon as
// the city table can be used.
bool NuclearWarController::IsAllCountriesReady() const {
    if (allCountries.empty()) return false;
    if (CountNonNuclear(allCountries) > 0) return true;
    LOG_INFO("[NuclearWarController] allCountries has no non-nuclear entries. Will rebuild from Geo DB.");
    return false;
}

bool NuclearWarController::CanFight(int requestedMissiles) const {
    if (nuclearCountries.size() < 2) {
        Log::Warning("[NuclearWarController] 핵보유국이 둘 미만이라 전쟁을 할 수 없습니다.");
        return false;
    }
    if (requestedMissiles <= 0) {
        Log::Warning("[NuclearWarController] 미사일 수가 0 이하입니다: {}", requestedMissiles);
        return false;
    }
    // A second war would restart the tallies that the first one's report still needs.
    if (reportScheduled) {
        Log::Warning("[NuclearWarController] 전쟁이 아직 진행 중입니다. A war is still under way.");
        return false;
    }
    // With no warheads at all the salvo would come out as 0 missiles.
    if (std::ranges::none_of(nuclearCountries, [](const CountryPtr& c) { return c->nuclearStockpile > 0; })) {
        Log::Warning("[NuclearWarController] 남은 핵탄두가 없습니다. No state holds a warhead.");
        return false;
    }
    if (!missilePrefab) {
        Log::Warning("[NuclearWar FX] missilePrefab is null: 미사일 없이는 전쟁이 끝나지 않습니다.");
        return false;
    }
    return true;
}

bool NuclearWarController::ExecuteWar(int requestedMissiles) {
    // Payment is tried last, so a war that cannot be fought costs nothing.
    if (!CanFight(requestedMissiles) || !PayOrOpenShop(cost, "NukeWar", ShopPanel)) return false;

    PlaySound(&AudioManager::PlayNukeWarSfx);
    if (framing) framing->ToCenter();
    if (slideLerp) slideLerp->Close();
    PauseSpin();

    PickRandomParticipants(ParticipantCount(requestedMissiles, static_cast<int>(nuclearCountries.size())));
    FaceParticipants();
    // The list must be complete before the tallies open, or countries added later would miss the
    // reset.
    if (!IsAllCountriesReady()) BuildAllCountriesFromGeoDb();
    for (const CountryPtr& country : allCountries) country->StartTally();
    // Covers participants that may not be in the full list. For the others it repeats the same
    // reset, which changes nothing because no missile has struck yet.
    for (const CountryPtr& country : participants) country->StartTally();

    const int salvo = PrepareStockForWar(requestedMissiles); // Above 0, since a state with warheads takes part.
    lastMissileCount = salvo;
    pendingMissileFx = 0;
    // Set before the routine starts, so that CanFight refuses another war from here on.
    reportScheduled = true;
    lastParticipants = participants;
    SetEarthTouchEnabled(false);
    StartRoutine(ExecuteWarSequential(salvo));
    LOG_INFO("[NuclearWarController] War started: requested={}, fired={}", requestedMissiles, salvo);
    return true;
}

void NuclearWarController::FaceParticipants() {
    if (!cameraController) return;
    // The Earth's centre in world space. Each state adds a unit vector from it, so the camera
    // turns to their mean direction and each state counts equally.
    const Vector3 centre = ToWorld(Vector3::zero);
    Vector3 sum;
    for (const CountryPtr& state : participants)
        sum += (GeoToWorld(state->latitude, state->longitude) - centre).Normalized();
    cameraController->Face(sum);
}

// Draws without putting back, weighted by stockpile, so larger arsenals are likelier to take part
// and no state is drawn twice.
void NuclearWarController::PickRandomParticipants(int count) {
    Countries pool;
    std::ranges::copy_if(nuclearCountries, std::back_inserter(pool),
                         [](const CountryPtr& c) { return c->nuclearStockpile > 0; });
    if (pool.empty()) pool = nuclearCountries;

    participants.clear();
    // At least one state is drawn, and never more than the pool holds.
    const int drawn = std::max(1, std::min(count, static_cast<int>(pool.size())));
    for (int i = 0; i < drawn; ++i) {
        std::vector<int> stocks;
        for (const CountryPtr& state : pool) stocks.push_back(state->nuclearStockpile);
        // The even draw is the fallback for when the weighted one gives no result. `value_or`
        // evaluates its argument either way, so the generator advances for it each time.
        const std::size_t taken =
            DrawByWeight(stocks, Draws()).value_or(static_cast<std::size_t>(Draws().RangeInt(0, ToInt(pool.size()))));
        participants.push_back(pool[taken]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(taken));
    }
}

// Copies the stockpiles into remainingStock and returns how many missiles can really fly. Two
// states with 50 and 90 warheads asked for 200 give 140.
int NuclearWarController::PrepareStockForWar(int requestedMissiles) {
    remainingStock.clear();
    // Summed in 64 bits, so that large stockpiles cannot overflow. The result fits an int because
    // it is at most the number requested.
    std::int64_t total = 0;
    for (const CountryPtr& state : participants)
        if (state->nuclearStockpile > 0) {
            remainingStock.emplace_back(state, state->nuclearStockpile);
            total += state->nuclearStockpile;
        }
    return total == 0 ? 0 : static_cast<int>(std::min<std::int64_t>(requestedMissiles, total));
}

// The more warheads a state has left, the likelier it fires next. The stock is not reduced here,
// and null means that no state could be drawn.
CountryPtr NuclearWarController::PickAttackerByStock() {
    std::vector<int> stocks;
    for (const auto& [state, stock] : remainingStock) stocks.push_back(stock);
    const std::optional<std::size_t> taken = DrawByWeight(stocks, Draws());
    return taken ? remainingStock[*taken].first : nullptr;
}

CountryPtr NuclearWarController::PickDefender(const CountryPtr& attacker) {
    const auto draw = [&] {
        return participants[static_cast<std::size_t>(Draws().RangeInt(0, ToInt(participants.size())))];
    };
    // Needs at least one participant. With two, all 11 draws hit the attacker about once in 2048
    // times; a lone participant always strikes itself.
    CountryPtr defender = draw();
    // A few tries only, so a state can strike itself.
    for (int retry = 0; retry < 10 && participants.size() > 1 && defender == attacker; ++retry) defender = draw();
    return defender;
}

// The outcome is settled at launch, before the missile is seen to land. An intercepted missile
// harms neither the defender nor its neighbours, but still gets its trail.
void NuclearWarController::LaunchAndHit(CountryRuntimeData& attacker, CountryRuntimeData& defender) {
    const Vector3 from = GetRandomImpactPositionOnCountry(attacker);
    const Vector3 to = GetRandomImpactPositionOnCountry(defender);
    const bool intercepted = TryIntercept(defender);
    if (!intercepted) ApplyNeighborSplashByImpact(to, ApplyDirectDamage(defender), defender.countryId);
    SpawnMissileTrail(from, to, attacker, defender, intercepted);
}

bool NuclearWarController::TryIntercept(CountryRuntimeData& defender) {
    const float chance = InterceptChance(defender.defenseFactor, baseInterceptChance, maxInterceptChance);
    // A chance of 0 or less returns before a random number is drawn.
    if (chance <= 0 || Draws().Value() >= chance) return false;
    ++defender.interceptCount;
    return true;
}

std::int64_t NuclearWarController::ApplyDirectDamage(CountryRuntimeData& target) {
    ++target.hitCount;
    // Works from the current population, so a second hit counts from those whom the first left
    // alive.
    const std::int64_t deaths = DirectDeaths(target.population, baseKillRate, warIntensity, target.vulnerability);
    target.population -= deaths;
    return deaths;
}

void NuclearWarController::ApplyNeighborSplashByImpact(Vector3 impactWorldPos, std::int64_t directDeaths,
                                                       std::string_view primaryCountryId) {
    if (directDeaths <= 0 || neighborMaxRadiusKm <= 0 || !geoCalc || !geoCalc->cityDb) return;
    // One more attempt to get the non-nuclear countries; if it fails, neighbours are spared for
    // this hit.
    if (!IsAllCountriesReady()) BuildAllCountriesFromGeoDb();
    if (!IsAllCountriesReady())
        return Log::Warning(
            "[NuclearWarController] ApplyNeighborSplashByImpact: allCountries still not ready. Skip neighbor damage.");

    // In the Earth's own frame, so that the place does not depend on how far the Earth has turned.
    const Vector3 local = ToLocal(impactWorldPos);
    // A point at the centre has no direction, so latitude and longitude fall back to their
    // defaults.
    const LatLon place = earthRadius > 0 && local.Length() > 1e-6f ? ToLatLon(local) : LatLon{};
    for (const std::string& code :
         geoCalc->cityDb->GetCountryCodesWithinRadius(place.latitude, place.longitude, neighborMaxRadiusKm)) {
        // The struck country has already taken its direct losses.
        if (code.empty() || code == primaryCountryId) continue;
        CountryRuntimeData* neighbor = FindCountry(allCountries, code);
        if (!neighbor || neighbor->population <= 0) continue;
        // Measured to the country's reference point, not to its nearest city, so the distance can
        // exceed neighborMaxRadiusKm even for a country in the returned list.
        const auto km = static_cast<float>(
            GeoCityDatabase::HaversineKm(place.latitude, place.longitude, neighbor->latitude, neighbor->longitude));
        const std::int64_t deaths = NeighborDeaths(km, neighborMaxRadiusKm, neighborMaxFraction, directDeaths);
        // Capped at those still alive: 500 deaths among 300 people leave 0, not -200. hitCount
        // stays as it is, so a country can have deaths without a direct hit.
        if (deaths >= 1) neighbor->population -= std::min(deaths, neighbor->population);
    }
}

// Inactive colliders are cached too, so that they are also covered when touch is switched.
void NuclearWarController::CacheEarthColliders() {
    earthColliders.clear();
    if (!lockEarthTouchDuringWar) return;
    for (const Node* tagged : World::FindTagged("EarthPlanet"))
        for (Collider* collider : tagged->GetAllInChildren<Collider>(Inactive::Include))
            earthColliders.emplace_back(collider);
    LOG_INFO("[NuclearWarController] Cached EarthPlanet colliders: {}", earthColliders.size());
}

void NuclearWarController::SetEarthTouchEnabled(bool enabled) {
    if (!lockEarthTouchDuringWar) return;
    // An empty cache is filled again, in case the Earth was not in the scene when Awake ran.
    if (earthColliders.empty()) CacheEarthColliders();
    for (Collider* collider : earthColliders)
        if (collider) collider->SetEnabled(enabled);
    LOG_INFO("[NuclearWarController] EarthPlanet colliders {}", enabled ? "ENABLED" : "DISABLED");
}

} // namespace pelmora
