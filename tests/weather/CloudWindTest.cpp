/*
 * Pins down how clouds and the drivers around them move: texture scroll, the shader clock, the
 * rotator and the surface aligner. The wind is checked through the values it writes on a renderer,
 * the other drivers through a global shader value or the pose of their node. The fixture tests
 * build components in a world, let frames or seconds run and then compare. The wrap of the scroll
 * offset is tested as a plain function, with no world at all.
 */
#include "engine/render/ShaderValues.h"
#include "engine/scene/Time.h"
#include "support/WorldTest.h"
#include "weather/drivers/AlignToSurfaceNormal.h"
#include "weather/drivers/CloudRotator.h"
#include "weather/drivers/CloudsphereWind.h"
#include "weather/drivers/VantorWindTimeDriver.h"

namespace pelmora {
namespace {

class CloudWindTest : public WorldTest {
protected:
    /// A renderer whose material holds these textures, and the wind on it.
    CloudsphereWind& Wind(std::initializer_list<const char*> textures, Vector4 scaleOffset = {2, 1, 0.3f, 0}) {
        Node& node = World::Create("Clouds");
        // Inactive while it is put together, so that the wind is first enabled by the SetActive
        // below, when the renderer and its textures are already in place.
        node.SetActive(false);
        auto& renderer = node.Add<MeshRenderer>();
        renderer.material = std::make_shared<Material>();
        renderer.material->name = "Sky";
        for (const char* texture : textures) {
            renderer.material->Set(texture, Texture::Create(1, 1, PixelFormat::Rgba8));
            // Tiling goes in x and y and the offset in z and w, so the default is a tiling of (2,
            // 1) with an offset of (0.3, 0).
            renderer.material->Set(std::string(texture) + "_ST", scaleOffset);
        }
        auto& wind = node.Add<CloudsphereWind>();
        node.SetActive(true);
        return wind;
    }

    // Reads the renderer's own values and not the material, since that is where the wind writes.
    // It needs a wind that has found a property.
    static Vector4 Written(const CloudsphereWind& wind) {
        return wind.node().Get<MeshRenderer>()->values.GetVector(wind.PropertyName() + "_ST");
    }
};

TEST_F(CloudWindTest, ScrollsTheFirstCandidateTheMaterialHasFromItsTiling) {
    CloudsphereWind& wind = Wind({"_BaseMap", "_MainTex"});
    EXPECT_EQ(wind.PropertyName(), "_MainTex"); // The order of the list, not of the material.
    EXPECT_EQ(wind.Tiling(), (Vector2{2, 1}));
    EXPECT_EQ(wind.Offset(), (Vector2{0, 0})); // The material's offset is dropped on enabling.
    EXPECT_EQ(Written(wind), (Vector4{2, 1, 0, 0}));

    wind.windSpeed = 0.1f;
    wind.windDir = {0, 0}; // No direction blows along u.
    Time::scale = 0; // The wind blows in real time, whatever the game's clock does.
    RunSeconds(1);
    // The scale is static, so it is put back before anything else runs.
    Time::scale = 1;
    // One second at 0.1 a second from 0 gives 0.1; had the material's 0.3 been kept, it would be
    // 0.4.
    EXPECT_NEAR(Written(wind).z, 0.1f, 1e-4f);
    EXPECT_EQ(Written(wind).w, 0);
    // The message reports the offset found on the material, before it was dropped.
    EXPECT_TRUE(Logged("[CloudWind] Using '_MainTex' on 'Sky'. tiling=(2.00, 1.00), offset=(0.30, 0.00)"));
}

TEST_F(CloudWindTest, WithoutAMatchingTextureItSaysWhatItTriedAndStaysStill) {
    CloudsphereWind& wind = Wind({"_Other"});
    EXPECT_TRUE(wind.PropertyName().empty());
    EXPECT_TRUE(Logged("[CloudWind] No matching texture property on material 'Sky'. Tried: _MainTex, _BaseMap, "
                       "_BaseTex, _CloudTex, _CloudMap, _Albedo, _ColorMap, _BaseColorMap"));
    RunFrames(5);
    EXPECT_FALSE(wind.node().Get<MeshRenderer>()->values.Has("_Other_ST"));

    Node& bare = World::Create("Bare");
    // A renderer with no material takes a path of its own, with its own message.
    bare.Add<MeshRenderer>();
    bare.Add<CloudsphereWind>();
    EXPECT_TRUE(Logged("[CloudWind] Renderer has no sharedMaterial."));
}

TEST(WindOffsetTest, WrapsEachPartIntoOneTurn) {
    struct Case {
        Vector2 offset, direction;
        float seconds;
        Vector2 expected;
    };
    // The first row passes 1: 0.99 + 0.02 = 1.01, which wraps to 0.01. The second falls below 0:
    // 0.005 - 0.02 * 0.5 = -0.005, which wraps to 0.995. In the last, a direction of length 3
    // still moves by 0.02 and not by 0.06.
    const Case cases[]{
        {{0.99f, 0}, {1, 0}, 1, {0.01f, 0}},
        {{0.005f, 0}, {-1, 0}, 0.5f, {0.995f, 0}},
        {{0, 0}, {0, 0}, 1, {0.02f, 0}},
        {{0, 0.5f}, {0, 3}, 1, {0, 0.52f}}, // The direction is only a direction.
    };
    for (const auto& [offset, direction, seconds, expected] : cases) {
        const Vector2 moved = WindOffset(offset, direction, 0.02f, seconds);
        EXPECT_NEAR(moved.x, expected.x, 1e-5f) << offset.x;
        EXPECT_NEAR(moved.y, expected.y, 1e-5f) << offset.x;
    }
}

TEST_F(CloudWindTest, TheWindClockIsTheGameClockSpedUpAndShifted) {
    Make<VantorWindTimeDriver>([](VantorWindTimeDriver& driver) {
        driver.speed = 2;
        driver.offset = 5;
    });
    RunFrames(30);
    EXPECT_NEAR(ShaderValues::Global().GetFloat("_VantorWindTime"), 2 * static_cast<float>(Time::now) + 5, 1e-4f);
}

TEST_F(CloudWindTest, TheRotatorTurnsEitherWayAtTheSameSpeed) {
    auto& clockwise = Make<CloudRotator>([](CloudRotator& rotator) { rotator.rotationSpeed = 90; });
    auto& counter = Make<CloudRotator>([](CloudRotator& rotator) {
        rotator.rotationSpeed = 90;
        rotator.clockwise = false;
    });
    // A quarter turn at 90 degrees a second. The speed is positive for both, and the flag alone
    // picks the side.
    RunSeconds(1);
    EXPECT_THAT(clockwise.node().Forward(), IsNear(Vector3::right, 1e-3f));
    EXPECT_THAT(counter.node().Forward(), IsNear(-Vector3::right, 1e-3f));
}

TEST_F(CloudWindTest, TheAlignerFacesTheCentreAndClimbsEveryFrame) {
    Node& planet = World::Create("Planet");
    planet.SetPosition({10, 0, 0});
    auto& aligned = Make<AlignToSurfaceNormal>([&](AlignToSurfaceNormal& align) {
        align.planet = planet;
        align.node().SetPosition({10, 5, 0});
    });
    // The climb is counted in frames: 100 of them lift the node from 5 to 6, so 0.01 each,
    // straight away from the planet's centre below it.
    RunFrames(100);
    EXPECT_THAT(aligned.node().Position(), IsNear((Vector3{10, 6, 0}), 1e-3f));
    EXPECT_THAT(aligned.node().Forward(), IsNear(-Vector3::up, 1e-4f));

    // Without a planet there is no direction to climb in, so the node stays where it was.
    aligned.planet = nullptr;
    RunFrames(10);
    EXPECT_THAT(aligned.node().Position(), IsNear((Vector3{10, 6, 0}), 1e-3f));
}

} // namespace
} // namespace pelmora
