#include "app/MainSceneTest.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "impacts/bodies/MeteorGravityBody.h"

namespace pelmora {
namespace {

/// The Moon's events as the player starts them from its menu row.
class MoonSceneTest : public MainSceneTest {
protected:
    MoonSceneTest() { Canvas().At("AttendancePanel").SetActive(false); }

    /// Whether the Earth stands between the eye and that point.
    static bool BehindTheEarth(Vector3 eye, Vector3 point) {
        const Vector3 earth = Ref(World::FindNode("Earth"))->Position();
        const Vector3 toPoint = point - eye;
        const float along = Clamp01(Dot(earth - eye, toPoint) / Dot(toPoint, toPoint));
        return Distance(eye + toPoint * along, earth) < MainScene::earthRadius;
    }

    /// How many of the Moon's falling pieces are in the picture, and not hidden by the Earth.
    static int PiecesInView() {
        const Camera& camera = *Camera::Main();
        int seen = 0;
        for (const MeteorGravityBody* piece : World::FindAll<MeteorGravityBody>()) {
            if (!piece->IsLaunched() || piece->HasImpacted()) continue;
            if (BehindTheEarth(camera.node().Position(), piece->node().Position())) continue;
            const Vector3 at = camera.WorldToScreen(piece->node().Position());
            if (at.z > 0 && at.x >= 0 && at.x <= Screen::Size().x && at.y >= 0 && at.y <= Screen::Size().y) ++seen;
        }
        return seen;
    }

    /// The longest stretch, in seconds, from now to the first strike, in which fewer than `least` pieces are in view.
    float LongestStretchWithout(int least) {
        const auto struck = [] {
            return std::ranges::any_of(World::FindAll<MeteorGravityBody>(), &MeteorGravityBody::HasImpacted);
        };
        int without = 0, longest = 0;
        for (int frame = 0; frame < 60 * 25 && !struck(); ++frame) {
            RunFrames();
            without = PiecesInView() >= least ? 0 : without + 1;
            longest = std::max(longest, without);
        }
        EXPECT_TRUE(struck()) << "the pieces strike within 25 s";
        return longest / 60.0f;
    }
};

// The pieces come in at a quarter of a diving Moon's speed: a view that went on with the emptied Moon, or stayed on
// the Earth with the Moon behind it, showed them only as they arrived.
TEST_F(MoonSceneTest, TheShatteredMoonsPiecesAreInViewFromThePressToTheirStrike) {
    Click("Menu/MenuScroll/Viewport/DisasterContent/6.MoonEventBtn/Shatter");
    EXPECT_LT(LongestStretchWithout(20), 0.5f);
}

TEST_F(MoonSceneTest, TheShowersPiecesAreInViewFromThePressToTheirStrike) {
    Click("Menu/MenuScroll/Viewport/DisasterContent/6.MoonEventBtn/Shower");
    EXPECT_LT(LongestStretchWithout(5), 0.5f);
}

// Every piece of the shattered Moon falls as a meteor. What was paid for is their stream reaching the Earth, so the
// view must take it in while it comes, not only at the strike.
TEST_F(MoonSceneTest, AShatteredMoonIsSeenStreamingIn) {
    Click("Menu/MenuScroll/Viewport/DisasterContent/6.MoonEventBtn/Shatter");
    int framesSeen = 0;
    for (int frame = 0; frame < 60 * 20 && World::FindAll<MeteorGravityBody>().size() > 50; ++frame) {
        RunFrames();
        if (frame > 60 * 4 && PiecesInView() >= 10) ++framesSeen;
    }
    EXPECT_GT(framesSeen, 60) << "a second or more of the stream in view before it strikes";
}

} // namespace
} // namespace pelmora
