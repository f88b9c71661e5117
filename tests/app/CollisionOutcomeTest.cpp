#include "app/MainSceneTest.h"
#include "celestial/collision/CollisionReportPanel.h"
#include "celestial/collision/EarthTidalStretch.h"
#include "celestial/collision/PlanetCollisionNBodyController.h"
#include "celestial/collision/PlanetCollisionStageController.h"
#include "celestial/collision/PlanetOrbitDesigner.h"
#include "celestial/collision/RockyPlanetCollision.h"
#include "core/population/PopulationSimulatorConfigDriven.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Localization.h"

#include <regex>

namespace pelmora {
namespace {

/// The ways an Earth can be sent: past the planet, through the tides alone, deep into them, against it on an orbit,
/// and straight at it.
enum class Path { Miss, Tides, Deep, Graze, HeadOn };

struct Planet {
    std::string_view button; ///< In the collision menu.
    std::string_view id;
    bool proxy; ///< The small rocky planets meet the proxy Earth, which the tides do not stretch.
    bool swallows; ///< The giants and the Sun.
};

constexpr Planet planets[] = {
    {"Row1/MERCURY", "MERCURY", true, false}, {"Row1/VENUS", "VENUS", true, false},
    {"Row1/EARTH", "EARTH", false, false},    {"Row1/MARS", "MARS", true, false},
    {"Row1/JUPITER", "JUPITER", false, true}, {"Row2/SATURN", "SATURN", false, true},
    {"Row2/URANUS", "URANUS", false, true},   {"Row2/NEPTUNE", "NEPTUNE", false, true},
    {"Row2/PLUTO", "PLUTO", true, false},     {"Row2/SUN", "SUN", false, true},
};

constexpr std::string_view outcomes[] = {"HEADON", "ORBITAL", "TIDES", "TORN"};

struct Case {
    Planet planet;
    Path path;
};

std::string NameOf(const Case& playing) {
    constexpr std::string_view paths[] = {"Miss", "Tides", "Deep", "Graze", "HeadOn"};
    return fmt::format("{}_{}", playing.planet.id, paths[static_cast<int>(playing.path)]);
}

void PrintTo(const Case& playing, std::ostream* out) {
    *out << NameOf(playing);
}

/// The tides do not reach the proxy Earth, so the small rocky planets are met or missed.
std::vector<Case> Cases() {
    std::vector<Case> all;
    for (const Planet& planet : planets)
        for (const Path path : {Path::Miss, Path::Tides, Path::Deep, Path::Graze, Path::HeadOn})
            if (!planet.proxy || (path != Path::Tides && path != Path::Deep)) all.push_back({planet, path});
    return all;
}

/// What the player sees of the Earth and the planet once the collision has played out.
struct Picture {
    bool reported = false;
    std::string told; ///< The outcome whose overview the report shows.
    std::string kind; ///< The kind of collision it names.
    bool alive = false;
    bool earthGone = false; ///< Nothing of the Earth's body is left in the scene.
    int pieces = 0, loose = 0; ///< The Earth's pieces, and those that have left it (or struck a planet and gone).
    bool moltenEarth = false; ///< Its whole molten core shows.
    bool contact = false;
    bool planetBurst = false; ///< The planet's surface is gone and its molten core shows.

    bool Whole() const { return !earthGone && loose == 0 && !moltenEarth; }
    bool Torn() const { return loose == pieces && !moltenEarth && !contact; }
};

/// Every planet of the row on every kind of path, played in the real game: the path is drawn and paid for through the
/// real controls, then set to the case's own start, so that every planet meets the Earth the same way.
class CollisionOutcomeTest : public MainSceneTest, public testing::WithParamInterface<Case> {
protected:
    CollisionOutcomeTest() { Canvas().At("AttendancePanel").SetActive(false); }

    void Launch(const Planet& planet, Path path) {
        Click("EarthFuncionMenu");
        Click(std::string("Menu/MenuScroll/Viewport/SpaceContent/2.CollisionBtn/") + std::string(planet.button));
        RunSeconds(1);
        stage = World::Find<PlanetCollisionStageController>();
        designer = stage->orbitDesigner;
        earth = designer->orbitingBody;
        body = designer->centralBody;
        ASSERT_TRUE(earth && body);
        contactDistance = body->node().Get<SphereCollider>()->radius * body->node().WorldScale().x +
                          earth->node().Get<SphereCollider>()->radius * earth->node().WorldScale().x;

        // A straight drag for the shot, one that swings to the side for every orbit.
        const Vector3 centre = body->position;
        const float radius = contactDistance - earth->radius / 0.9f;
        const Vector3 end = path == Path::HeadOn ? centre + Vector3{3 * radius, 0, 0}
                                                 : centre + Vector3{2 * radius, 0, std::max(2 * radius, 400.0f)};
        Drag(centre + Vector3{0.75f * radius, 0, 0}, end);
        ASSERT_TRUE(designer->HasPreview());
        Click("CollisionPanel/YesBtn");
        ASSERT_FALSE(designer->IsEnabled()) << "launched";
        Place(path);
    }

    void Drag(Vector3 from, Vector3 to) {
        const Camera& camera = *Camera::Main();
        const auto screen = [&](Vector3 point) {
            const Vector3 p = camera.WorldToScreen(point);
            return Vector2{p.x, p.y};
        };
        Input::Press(0, screen(from));
        RunFrames();
        for (const float share : {0.5f, 1.0f}) {
            Input::Move(0, screen(Lerp(from, to, share)));
            RunFrames();
        }
        Input::Release(0, screen(to));
        RunFrames();
    }

    /// Sets the Earth out on the case's path, with the planet at rest: it starts at the nearest point of a flyby, or
    /// comes in from twice the contact distance.
    void Place(Path path) {
        const float G = stage->nbodyController->G, M = body->mass + earth->mass;
        const auto escape = [&](float distance) { return std::sqrt(2 * G * M / distance); };
        const EarthTidalStretch& tides = *stage->earthStretch;
        const float enter = tides.rocheEnterDistance, full = tides.rocheMaxStretchDistance;
        Vector3 start, velocity;
        const auto flyby = [&](float distance) {
            start = {distance, 0, 0};
            velocity = {0, 0, 1.5f * escape(distance)};
        };
        switch (path) {
        case Path::Miss: flyby(2 * enter); break;
        case Path::Tides: flyby(enter - 0.75f * (enter - full)); break; // The seas go; the Earth is not torn.
        case Path::Deep: flyby((full + contactDistance) / 2); break;
        case Path::Graze:
        case Path::HeadOn:
            start = {2 * contactDistance, 0, 0};
            const Vector3 aim{0, 0, path == Path::Graze ? 0.5f * contactDistance : 0};
            velocity = (aim - start).Normalized() * 1.2f * escape(2 * contactDistance);
            break;
        }
        body->velocity = {};
        earth->position = body->position + start;
        earth->velocity = velocity;
        earth->ApplyToTransform();
        for (SphereCollider* collider : earth->node().GetAllInChildren<SphereCollider>()) {
            collider->SetEnabled(false); // It is put there, not flown there.
            collider->SetEnabled(true);
        }
    }

    Picture Look() const {
        Picture seen;
        const Node& page = *CollisionReportPanel::Instance->planetCollisionPanel;
        seen.reported = page.IsActive();
        const std::string overview = CollisionReportPanel::Instance->overviewText->Text();
        for (const std::string_view outcome : outcomes)
            if (Localization::Find(fmt::format("CR_OVERVIEW_{}_{}", planet().id, outcome)) == overview)
                seen.told = outcome;
        const std::string kind = CollisionReportPanel::Instance->collisionTypeValueText->Text();
        for (const std::string_view launch : {"HEADON", "ORBITAL"})
            if (Localization::Find(fmt::format("CR_COLLISION_TYPE_{}", launch)) == kind) seen.kind = launch;
        seen.alive = !Built<PopulationSimulatorConfigDriven>().IsExtinct();
        const Node& earthNode = earth->node();
        seen.earthGone = !earthNode.IsActiveInHierarchy();
        const auto* breakup = earthNode.Get<EarthTidalStretch>();
        for (const auto& piece : breakup->fragments) {
            ++seen.pieces;
            if (!piece || piece->released) ++seen.loose;
        }
        seen.moltenEarth = earthNode.At("Earth_Core").IsActiveInHierarchy();
        seen.contact = earthNode.GetInParents<RockyPlanetCollision>()->HasCollided();
        const Node& planetNode = body->node();
        const Node* planetCore = planetNode.Find("Earth_Core");
        seen.planetBurst =
            planetCore && planetCore->IsActiveInHierarchy() && !planetNode.At("Visual/Surface").IsActiveInHierarchy();
        return seen;
    }

    const Planet& planet() const { return GetParam().planet; }

    Ref<PlanetCollisionStageController> stage;
    Ref<PlanetOrbitDesigner> designer;
    Ref<NBodyBody> earth, body;
    float contactDistance = 0;
};

// The report tells what the player sees: an Earth that stays whole is said to, a torn one is said to be torn and
// shows no molten ball again, one that a giant or the Sun swallows sinks out of sight, and a miss tells of nothing.
TEST_P(CollisionOutcomeTest, TheReportTellsWhatThePictureShows) {
    const auto& [planet, path] = GetParam();
    Launch(planet, path);
    if (HasFatalFailure()) return;
    RunSeconds(9);
    if (path == Path::Deep) {
        // What is left of a torn Earth is put where the planet's surface is: no contact comes of it.
        earth->position = body->position + Vector3{0.9f * contactDistance, 0, 0};
        earth->ApplyToTransform();
        RunFrames(5);
    }
    const Picture seen = Look();
    if (earth->node().Get<EarthTidalStretch>()->IsTorn()) {
        EXPECT_FALSE(seen.moltenEarth) << "once torn, it stays torn";
    }

    if (seen.reported) {
        EXPECT_EQ(seen.kind, path == Path::HeadOn ? "HEADON" : "ORBITAL") << "as it was launched";
    }
    switch (path) {
    case Path::Miss:
        EXPECT_FALSE(seen.reported);
        EXPECT_TRUE(seen.alive);
        EXPECT_TRUE(seen.Whole());
        return;
    case Path::Tides:
        ASSERT_EQ(seen.told, "TIDES");
        EXPECT_TRUE(seen.Whole()) << seen.loose << " of " << seen.pieces << " pieces gone";
        break;
    case Path::Deep:
        ASSERT_EQ(seen.told, "TORN");
        EXPECT_TRUE(seen.Torn()) << seen.loose << " of " << seen.pieces << " pieces gone";
        EXPECT_FALSE(earth->node().Get<SphereCollider>()->IsEnabled()) << "nothing is left to meet the planet";
        break;
    case Path::Graze:
    case Path::HeadOn:
        ASSERT_EQ(seen.told, path == Path::HeadOn ? "HEADON" : "ORBITAL");
        if (planet.swallows) {
            EXPECT_TRUE(seen.earthGone) << "it sank";
        } else {
            EXPECT_TRUE(seen.planetBurst);
            EXPECT_GT(seen.loose, 0) << "the Earth's crust is blown off";
            EXPECT_FALSE(seen.earthGone);
            if (planet.proxy) {
                EXPECT_TRUE(earth->node().Get<MeshRenderer>()->IsEnabled()) << "one scorched piece";
            }
        }
        break;
    }
    EXPECT_FALSE(seen.alive);
}

INSTANTIATE_TEST_SUITE_P(EveryPlanetAndPath, CollisionOutcomeTest, testing::ValuesIn(Cases()),
                         [](const auto& info) { return NameOf(info.param); });

// Every outcome of every planet has its own words in both languages, and only Saturn's have rings: nothing else ever
// leaves one to be seen.
TEST(CollisionOutcomeWords, EveryOutcomeIsToldInBothLanguagesAndNoRingIsClaimed) {
    const std::regex ring("\\brings?\\b|고리", std::regex::icase);
    for (const char* language : {"en", "ko"}) {
        Localization::SetLocale(language);
        for (const std::string_view id :
             {"EARTH", "SUN", "MERCURY", "VENUS", "MARS", "JUPITER", "SATURN", "URANUS", "NEPTUNE", "PLUTO", "UNKNOWN"})
            for (const std::string_view outcome : outcomes) {
                const std::string key = fmt::format("CR_OVERVIEW_{}_{}", id, outcome);
                SCOPED_TRACE(fmt::format("{} in {}", key, language));
                const auto text = Localization::Find(key);
                ASSERT_TRUE(text && !text->empty());
                if (id != "SATURN") {
                    EXPECT_FALSE(std::regex_search(*text, ring));
                }
            }
    }
    Localization::SetLocale("en");
}

} // namespace
} // namespace pelmora
