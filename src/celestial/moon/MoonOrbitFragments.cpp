// The break-up half of the Moon: its pieces wait as dormant meteors, break loose at the release distance, spread
// along the dive or into a ring, and two events turn them into live meteors.
#include "celestial/moon/MoonMotion.h"
#include "celestial/moon/MoonOrbit.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Device.h"
#include "engine/text/Format.h"
#include "impacts/bodies/MeteorGravityBody.h"
#include "impacts/pipeline/ImpactFXSpawner.h"
#include "shell/audio/AudioManager.h"

namespace pelmora {
namespace {

constexpr float epsilon = std::numeric_limits<float>::denorm_min(); ///< Only excludes zero.

std::string_view NameOf(const Node* node) {
    return node ? std::string_view(node->name) : "null";
}

std::string_view StyleName(bool orbital) {
    return orbital ? "Orbital" : "Straight";
}

/// A solid sphere and a kinematic body, through which the Earth's trigger notices the piece.
void MakeNoticeable(Node& piece) {
    auto& collider = piece.GetOrAdd<SphereCollider>();
    collider.isTrigger = false;
    // Replaces only a radius with no extent; a piece that already has a usable one keeps it.
    if (collider.radius <= 0) collider.radius = 0.5f;
    auto& body = piece.GetOrAdd<RigidBody>();
    body.isKinematic = true;
}

} // namespace

// Null when neither node is set, so callers test the result before using it.
Node* MoonOrbit::FragmentPlanet() const {
    return planetCenterForFragments ? planetCenterForFragments.Get() : earthCenter.Get();
}

Vector3 MoonOrbit::RingCenter() const {
    return fragmentOrbitCenter ? fragmentOrbitCenter->Position() : EarthCenter();
}

// Not launched, so it waits where it is; but carried into the Earth, a piece still strikes it.
void MoonOrbit::PrepareDormantMeteors() {
    Node* planet = FragmentPlanet();
    if (!fragmentsRoot || !planet) return;
    for (Node* piece : fragmentsRoot->Children()) {
        // Unlike MakeNoticeable, this leaves a collider or body that is already there exactly as
        // it is, and sets up only the ones it adds.
        if (!piece->Get<SphereCollider>()) piece->Add<SphereCollider>().radius = 0.5f;
        if (!piece->Get<RigidBody>()) {
            auto& body = piece->Add<RigidBody>();
            body.isKinematic = true;
        }
        // Fills the fields without calling Init; CreateMeteorFromFragment later reuses this same
        // component and launches it.
        auto& meteor = piece->GetOrAdd<MeteorGravityBody>();
        meteor.planetCenter = planet;
        meteor.surfaceRadiusUnits = planetRadiusUnits;
        meteor.meteorRadiusKm = fragmentMeteorRadiusKm;
        meteor.impactFXSpawner = impactFXSpawner;
    }
}

void MoonOrbit::CheckRelease() {
    // Both kinds of dive release at releaseDirectDistance; releaseOrbitalDistance is merely the
    // reference radius for the ring's speed. With the limit at 4000, a Moon measured at 4020
    // waits, and after a step of 33 units it is measured at 3987 and breaks up.
    if (_fragmentsReleased || !isDiving || !fragmentsRoot || moonDistance > releaseDirectDistance) return;
    _fragmentsReleased = true;
    _releasedFragments.clear();
    // A copy of the list, because the release functions detach the pieces from this parent while
    // looping over them.
    const std::vector<Node*> pieces = fragmentsRoot->Children();
    if (useSpiralMode)
        ReleaseRing(pieces, RingCenter());
    else
        ReleaseLinear(pieces, node().Position());
    if (!pieces.empty()) PlaySound(&AudioManager::PlayEarthquakeSfx); // The Moon cracks.
}

void MoonOrbit::ReleaseRing(const std::vector<Node*>& pieces, Vector3 center) {
    const int count = static_cast<int>(pieces.size());
    Random& random = Device::Get().random;
    // The upper bound is exclusive, hence the + 1: limits of 10 and 15 draw from 10 to 15. The
    // clamp covers a small Moon, so a draw of 12 with 8 pieces makes all 8 fall, and no pieces
    // give 0.
    const int fallers = Clamp(random.RangeInt(minRingImpactCount, maxRingImpactCount + 1), 0, count);
    const std::vector<int> order = moon::ShuffledIndices(count, random);
    std::vector<bool> falls(pieces.size(), false);
    // The first entries of a shuffled list of indices are distinct, so exactly `fallers` pieces
    // are marked and none is drawn twice.
    for (int i = 0; i < fallers; ++i) falls[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = true;

    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Node* piece = pieces[i];
        // Keeping the world pose stops the piece from jumping as it leaves the Moon, and the
        // radius below is measured from that same place.
        piece->SetParent(nullptr, KeepPose::World);
        const float radius = Distance(piece->Position(), center);
        // The speed follows from the piece's own radius, so pieces at different distances can
        // drift apart and draw the cluster out into a ring.
        const float speed = moon::RingAngularSpeed(baseFragmentOrbitSpeedDegPerSec, releaseOrbitalDistance, radius);
        _releasedFragments.push_back({piece, FragmentMovementType::Orbital, speed, 0, falls[i]});
    }
    LOG_INFO("{}", Format("[MoonOrbit] Released {0} fragments into stretching RING orbit (Mode B). ",
                          _releasedFragments.size()) +
                       Format("fallToPlanet={0}", fallers));
}

void MoonOrbit::ReleaseLinear(const std::vector<Node*>& pieces, Vector3 moon) {
    for (Node* piece : pieces) {
        const Vector3 position = piece->Position();
        piece->SetParent(nullptr, KeepPose::World);
        // Signed distance ahead of the Moon along the dive. With the Moon at (0, 0, 4000) heading
        // for the origin, a piece at z = 3990 is 10 ahead and one at z = 4010 is -10, that is,
        // behind.
        const float ahead = Dot(position - moon, _diveDirection);
        _releasedFragments.push_back({piece, FragmentMovementType::Linear, 0,
                                      moon::LinearSpreadSpeed(diveSpeed, linearSpreadFactor, ahead), false});
    }
    LOG_INFO("[MoonOrbit] Released {0} fragments into LINEAR breakup (Mode A - Natural Spread).",
             _releasedFragments.size());
}

// Runs from Update even after the dive has ended, until SpawnFragmentMeteors empties the list.
void MoonOrbit::MoveReleasedFragments() {
    if (_releasedFragments.empty()) return;
    const Vector3 center = RingCenter();
    const float seconds = Time::delta;
    for (const FragmentData& fragment : _releasedFragments) {
        Node* piece = fragment.transform.Get();
        // A piece may have gone since the release; its entry stays in the list and is passed over.
        if (!piece) continue;
        // One that has struck waits for its end where it struck, rather than come out of the far side.
        if (const auto* meteor = piece->Get<MeteorGravityBody>(); meteor && meteor->HasImpacted()) continue;
        if (fragment.movementType == FragmentMovementType::Linear) {
            // The Moon's own speed counts only while it dives. With a diveSpeed of 2000 and a
            // relative speed of 50, the piece travels at 2050 during the dive and at 50 once
            // EndDive has run.
            const float speed = fragment.relativeLinearSpeed + (isDiving ? diveSpeed : 0);
            piece->SetPosition(piece->Position() + _diveDirection * (seconds * speed));
            continue;
        }
        const Quaternion turn = Quaternion::AngleAxis(seconds * fragment.individualOrbitSpeed, Vector3::up);
        // A pure turn about the centre, so the radius is kept: 15 degrees a second over 0.02 s is
        // 0.3 degrees.
        piece->SetPosition(center + turn * (piece->Position() - center));
        piece->SetRotation(turn * piece->Rotation());
        // Ring pieces not picked to fall go on circling at their radius.
        if (!fragment.fallToPlanet) continue;
        const Vector3 out = piece->Position() - center;
        const float radius = out.Length();
        // Shortens the offset without changing its direction. At 300 units a second over 0.02 s, a
        // radius of 1200 becomes 1194. A radius of 4 stops at 0 instead of coming out on the other
        // side, and a radius of zero is left out because it would divide by zero.
        if (radius > epsilon)
            piece->SetPosition(center + out / radius * std::max(0.0f, radius - seconds * ringFallInwardSpeed));
    }
}

void MoonOrbit::TriggerOrbitRandomImpactEvent() {
    LOG_INFO("[MoonOrbit] >>> Event1 TriggerOrbitRandomImpactEvent CALLED");
    // Pieces torn from a Moon that no dive brought down have a story of their own; a dive's report stands.
    if (!isDiving && !_fragmentsReleased && fragmentsRoot && !swallowed) {
        const int pieces = static_cast<int>(fragmentsRoot->ChildCount());
        // Mirrors the count that SpawnFragmentMeteors will use: zero or less means all, and 10
        // asked of 6 pieces gives 6. The report has to be filled first, as the spawning detaches
        // the children counted here.
        const int falling = orbitalImpactFragmentCount > 0 ? std::min(orbitalImpactFragmentCount, pieces) : pieces;
        if (falling > 0) FillReport(Story::Shower, falling);
    }
    SpawnFragmentMeteors(orbitalImpactFragmentCount, true);
}

void MoonOrbit::TriggerStraightDiveImpactEvent() {
    LOG_INFO("[MoonOrbit] >>> Event2 TriggerStraightDiveImpactEvent CALLED");
    // An unpaid or refused dive leaves the Moon whole.
    if (DiveStraight()) SpawnFragmentMeteors(0, false);
}

// Collects the pieces still on the Moon and those already released, picks `randomCount` of them
// and launches them at the planet. A count of zero or less, or one not below the number of pieces,
// takes them all.
void MoonOrbit::SpawnFragmentMeteors(int randomCount, bool useOrbitalStyle) {
    LOG_INFO("{}", Format("[MoonOrbit] SpawnFragmentMeteors CALLED. randomCount={0}, useOrbitalStyle={1}", randomCount,
                          useOrbitalStyle));
    Node* planet = FragmentPlanet();
    LOG_INFO("[MoonOrbit] planetTr={0}, earthCenter={1}", NameOf(planet), NameOf(earthCenter.Get()));
    // Leaves before the released list and its flag are touched, so without a planet the pieces
    // carry on as they were.
    if (!planet) {
        Log::Warning("[MoonOrbit] 조각이 떨어질 행성이 없습니다.");
        return;
    }
    // A missing spawner costs a warning but doesn't stop the conversion.
    if (!impactFXSpawner) {
        impactFXSpawner = World::Find<ImpactFXSpawner>();
        LOG_INFO("[MoonOrbit] impactFXSpawner auto-found in SpawnFragmentMeteors = {0}",
                 impactFXSpawner ? std::string_view(impactFXSpawner->node().name) : "null");
        if (!impactFXSpawner) Log::Warning("[MoonOrbit] ImpactFXSpawner 가 없어 충돌 효과가 나오지 않습니다.");
    }

    std::vector<Ref<Node>> candidates;
    if (fragmentsRoot) {
        LOG_INFO("[MoonOrbit] fragmentsRoot='{0}', childCount={1}", fragmentsRoot->name, fragmentsRoot->ChildCount());
        for (Node* piece : fragmentsRoot->Children()) candidates.emplace_back(piece);
    }
    // The release detaches a piece from fragmentsRoot, so one in this list is no longer among the
    // children gathered above.
    if (!_releasedFragments.empty()) {
        LOG_INFO("[MoonOrbit] _releasedFragments.Count = {0}, merging into meteor targets.", _releasedFragments.size());
        for (const FragmentData& fragment : _releasedFragments) candidates.push_back(fragment.transform);
    }
    // Emptying the list takes the pieces away from MoveReleasedFragments, which would otherwise go
    // on shifting them alongside their launch velocity. Lowering the flag lets CanStartDive and
    // CheckRelease pass that test again.
    _releasedFragments.clear();
    _fragmentsReleased = false;
    if (candidates.empty()) {
        Log::Warning("[MoonOrbit] 운석으로 바꿀 조각이 없습니다.");
        return;
    }

    int count = static_cast<int>(candidates.size());
    if (randomCount > 0 && randomCount < count) {
        LOG_INFO("[MoonOrbit] Shuffling for random pick. randomCount={0}", randomCount);
        // Swaps each place with a random one from itself onwards, so the first `randomCount`
        // entries end up as a random pick without repeats. The last place can only swap with
        // itself, as the upper bound is exclusive.
        for (int i = 0; i < count; ++i)
            std::swap(candidates[static_cast<std::size_t>(i)],
                      candidates[static_cast<std::size_t>(Device::Get().random.RangeInt(i, count))]);
        count = randomCount;
    }
    LOG_INFO("[MoonOrbit] Will convert {0}/{1} fragments to meteors.", count, candidates.size());
    for (int i = 0; i < count; ++i) {
        Node* piece = candidates[static_cast<std::size_t>(i)].Get();
        // A piece that has gone is skipped, and no other is drawn in its place.
        if (!piece) continue;
        LOG_INFO("[MoonOrbit]  -> CreateMeteorFromFragment target[{0}] = {1}", i, piece->name);
        CreateMeteorFromFragment(piece, planet, useOrbitalStyle);
    }
    LOG_INFO("[MoonOrbit] SpawnFragmentMeteors DONE. converted={0}, mode={1}", count, StyleName(useOrbitalStyle));
}

void MoonOrbit::CreateMeteorFromFragment(Node* piece, Node* planet, bool useOrbitalStyle) {
    if (!piece || !planet) {
        LOG_INFO("[MoonOrbit] CreateMeteorFromFragment called with null. piece={0}, planetTr={1}", NameOf(piece),
                 NameOf(planet));
        return;
    }
    LOG_INFO("[MoonOrbit] CreateMeteorFromFragment START for '{0}', style={1}", piece->name,
             StyleName(useOrbitalStyle));
    // Detached first, so that neither the Moon's motion nor its destruction takes the piece along.
    piece->SetParent(nullptr, KeepPose::World);

    const Vector3 toPlanet = planet->Position() - piece->Position();
    // Almost at the planet's centre there is no usable direction, so inward stays zero and the
    // straight style gives no velocity.
    const Vector3 inward = toPlanet.Length() < 1e-5f ? Vector3::zero : toPlanet.Normalized();
    Vector3 tangent = Cross(Vector3::up, inward).Normalized();
    // Straight above or below the planet, inward is parallel to up and their cross product
    // vanishes, so the right axis supplies a sideways direction.
    if (tangent.SqrLength() < 1e-6f) tangent = Cross(Vector3::right, inward).Normalized();
    // For a piece at (0, 0, 8000) and a planet at the origin, inward is (0, 0, -1) and the tangent
    // (-1, 0, 0). The orbital style then gives (-1500, 0, -500), about 1581 units a second, and
    // the straight one (0, 0, -2500).
    const Vector3 velocity = useOrbitalStyle
                                 ? tangent * orbitalFragmentTangentialSpeed + inward * orbitalFragmentInwardSpeed
                                 : inward * straightDiveFragmentSpeed;
    LOG_INFO("{}", Format("[MoonOrbit]   initialVelocity.magnitude={0:0.0}", velocity.Length()));

    // Looks the components up again on each call, so the two log lines show the state before and
    // after the set-up.
    const auto present = [piece] {
        return std::tuple(piece->Get<SphereCollider>() != nullptr, piece->Get<RigidBody>() != nullptr,
                          piece->Get<MeteorGravityBody>() != nullptr);
    };
    LOG_INFO("{}", Format("[MoonOrbit]   BEFORE AddComponent: col={0}, rb={1}, mgb={2}", std::get<0>(present()),
                          std::get<1>(present()), std::get<2>(present())));
    // The collider and body are put in place before Init launches the meteor.
    MakeNoticeable(*piece);
    auto& meteor = piece->GetOrAdd<MeteorGravityBody>();
    // Written again even on a piece prepared at the start, since the spawner may have been found
    // only just now by SpawnFragmentMeteors.
    meteor.impactFXSpawner = impactFXSpawner;
    meteor.meteorRadiusKm = fragmentMeteorRadiusKm;
    meteor.surfaceRadiusUnits = planetRadiusUnits;
    meteor.Init(planet, velocity, planetRadiusUnits);
    LOG_INFO("{}", Format("[MoonOrbit]   AFTER AddComponent: col={0}, rb={1}, mgb={2}", std::get<0>(present()),
                          std::get<1>(present()), std::get<2>(present())));
    LOG_INFO("[MoonOrbit] Fragment '{0}' 운석으로 바뀌어 행성으로 떨어집니다.", piece->name);
}

} // namespace pelmora
