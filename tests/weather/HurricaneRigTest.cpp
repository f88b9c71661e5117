/*
 * Tests the parts of the hurricane rig, which work together mainly through one shared material.
 * The controller writes the storm's centre, look and sun direction into it, while the marker and
 * the anchor read the centre back and place a node on the sphere. Two binders pass a marker's
 * position on to the cloud layer and to the eye overlay. The tests set the material by hand where
 * they need a known centre, so the readers are checked without the controller.
 */
#include "engine/render/Lighting.h"
#include "support/WorldTest.h"
#include "weather/hurricane/EyeOverlayBinder.h"
#include "weather/hurricane/HurricaneCloudsphereBinder.h"
#include "weather/hurricane/HurricaneControllerV2B.h"
#include "weather/hurricane/HurricaneMarker.h"
#include "weather/hurricane/HurricanePathPreview.h"
#include "weather/hurricane/HurricanePrefabAnchor.h"
#include "weather/hurricane/SSTCoolingDriver.h"

namespace pelmora {
namespace {

/// A sphere of world radius 5 at (0, 0, 20), and a hurricane material for the rig to share.
class HurricaneRigTest : public WorldTest {
protected:
    HurricaneRigTest() {
        // The members below are initialised before this body runs, so the sphere already exists.
        // Half of its scale of 10 is the radius of 5 that OnSphere takes by default.
        sphere->SetPosition({0, 0, 20});
        sphere->SetLocalScale(Vector3::one * 10);
    }

    HurricaneControllerV2B& Controller(Vector2 from, Vector2 to, float days = 7) {
        return Make<HurricaneControllerV2B>([&](HurricaneControllerV2B& controller) {
            controller.hurricaneMat = material;
            controller.startLatLon = from;
            controller.endLatLon = to;
            controller.durationDays = days;
        });
    }

    // Latitude is in x and longitude in y, in degrees. The radius is in world units from the
    // centre of the sphere, so an altitude has to be added to it.
    Vector3 OnSphere(Vector2 latLon, float radius = 5) const {
        return sphere->Position() + DirFromLatLon(latLon.x, latLon.y) * radius;
    }

    Ref<Node> sphere = World::Create("Sphere");
    MaterialPtr material = std::make_shared<Material>();
};

TEST_F(HurricaneRigTest, TheStormEasesAlongItsPathAndWritesItsLookAndTheSun) {
    auto& sun = Make<SunLight>();
    sun.node().SetRotation(Quaternion::LookRotation(-Vector3::up));
    auto& controller = Controller({12, 150}, {25, 130});
    RunSeconds(7); // Half of the 7 storm days, at half a day a second.
    // The easing is symmetric, so half the time is also half the path: 18.5 lies midway between 12
    // and 25, and 140 midway between 150 and 130.
    EXPECT_NEAR(material->GetFloat("_CenterLat"), 18.5f, 0.05f);
    EXPECT_NEAR(material->GetFloat("_CenterLon"), 140, 0.1f);
    EXPECT_EQ(material->GetFloat("_SwirlFreq"), 6);
    EXPECT_EQ(material->GetFloat("_SpinSign"), 1);
    // The sun shines straight down, and the material gets the direction the light travels in.
    EXPECT_NEAR(material->GetFloat("_SunDirY"), -1, 1e-5f);
    // 15 seconds in all make 7.5 storm days, past the 7 of the path, so the storm rests exactly on
    // its end.
    RunSeconds(8);
    EXPECT_EQ(material->GetFloat("_CenterLat"), 25);
    EXPECT_EQ(material->GetFloat("_CenterLon"), 130);

    controller.SetEnabled(false);
    controller.SetEnabled(true);
    EXPECT_GT(controller.simT, 7); // Re-enabling does not start the path again.
}

TEST_F(HurricaneRigTest, NoDurationJumpsToTheEndAndTheSpinFollowsTheHemisphere) {
    // The start at 40 north would give a spin of 1, so the -1 shows that the sign comes from where
    // the storm is now. The equator counts as north.
    for (const auto& [latitude, sign] : {std::pair{-10.0f, -1.0f}, std::pair{0.0f, 1.0f}}) {
        // The controller of the first round stays in the world and holds the first material, so a
        // new one keeps the rounds apart.
        material = std::make_shared<Material>();
        Controller({40, 0}, {latitude, 60}, 0);
        RunFrames();
        EXPECT_EQ(material->GetFloat("_CenterLat"), latitude);
        EXPECT_EQ(material->GetFloat("_SpinSign"), sign) << latitude;
    }
}

TEST_F(HurricaneRigTest, TheMarkerReadsEitherFormOfTheCentreAndSitsAtItsRadius) {
    Ref<Node> dot = World::Create("Dot");
    auto& marker = Make<HurricaneMarker>([&](HurricaneMarker& m) {
        m.hurricaneMat = material;
        m.sphere = sphere;
        m.marker = dot;
    });
    RunFrames();
    EXPECT_FALSE(marker.TryGetLatLon()); // With none of the three, nothing moves.
    EXPECT_EQ(dot->Position(), Vector3::zero);

    material->Set("_CenterLatLon", Vector4{30, 60, 0, 0});
    RunFrames();
    EXPECT_THAT(dot->Position(), IsNear(OnSphere({30, 60}), 1e-3f));

    material->Set("_CenterLat", -20);
    material->Set("_CenterLon", 100); // Both floats win over the vector.
    // Replaces the sphere's radius of 5 and is not added to it.
    marker.radiusOverride = 2;
    RunFrames();
    EXPECT_THAT(marker.worldPos, IsNear(OnSphere({-20, 100}, 2), 1e-3f));
}

TEST_F(HurricaneRigTest, TheAnchorShowsItsMarkerWheneverItIsEnabled) {
    // With nothing assigned the anchor logs what it needs and switches itself off.
    auto& unset = Make<HurricanePrefabAnchor>();
    RunFrames();
    EXPECT_FALSE(unset.IsEnabled());
    EXPECT_TRUE(Logged("[HurricanePrefabAnchor] Assign prefab, sphere, hurricaneMat."));

    material->Set("_CenterLatLon", Vector4{0, 90, 0, 0});
    auto& anchor = Make<HurricanePrefabAnchor>([&](HurricanePrefabAnchor& a) {
        a.prefab = {"Eye", [](Node&) {}};
        a.sphere = sphere;
        a.hurricaneMat = material;
        a.altitude = 1;
        a.billboardToCamera = false;
    });
    RunFrames();
    ASSERT_TRUE(anchor.instance);
    EXPECT_EQ(anchor.instance->name, "[Hurricane Marker Instance]");
    // The sphere's radius of 5 and the altitude of 1 make 6.
    EXPECT_THAT(anchor.instance->Position(), IsNear(OnSphere({0, 90}, 6), 1e-3f));
    EXPECT_THAT(anchor.instance->LocalScale(), IsNear(Vector3::one * 0.15f, 1e-5f));
    // With the billboard off the marker keeps its rotation, wherever it sits on the sphere.
    EXPECT_THAT(anchor.instance->Forward(), IsNear(Vector3::forward, 1e-4f));

    anchor.SetEnabled(false);
    RunFrames();
    // The reference turns empty once its node is destroyed, so it can be tested without keeping a
    // dead marker.
    EXPECT_FALSE(anchor.instance);
    EXPECT_EQ(World::FindNode("[Hurricane Marker Instance]"), nullptr);
    anchor.SetEnabled(true); // The marker was destroyed on disabling, so it is made again.
    RunFrames();
    ASSERT_TRUE(anchor.instance);
    EXPECT_THAT(anchor.instance->Position(), IsNear(OnSphere({0, 90}, 6), 1e-3f));

    material = std::make_shared<Material>(); // A material without a centre puts the storm at (0, 0).
    anchor.hurricaneMat = material;
    RunFrames();
    EXPECT_THAT(anchor.instance->Position(), IsNear(OnSphere({0, 0}, 6), 1e-3f));
}

TEST_F(HurricaneRigTest, TheCloudBinderPinsTheMarkerAndMasksTheLayerRoundIt) {
    Ref<Node> dot = World::Create("Dot");
    Node& earth = World::Create("Earth");
    // The scale sits on the parent, so the binder has to use the layer's world scale: a radius of
    // 10 counts as 20.
    earth.SetLocalScale(Vector3::one * 2);
    auto& clouds = earth.CreateChild("Clouds").Add<CloudSphere>();
    clouds.radius = 10;
    auto& binder = clouds.node().Add<HurricaneCloudsphereBinder>();
    binder.hurricaneMarker = dot;
    RunFrames();
    // The binder has been given no centre and uses its default of 15 north, 140 east. The marker
    // sits slightly inside the layer, at 20 * 0.99 = 19.8.
    EXPECT_THAT(dot->Position(), IsNear(DirFromLatLon(15, 140) * (2 * 10 * 0.99f), 1e-3f));
    const Material& layer = *clouds.material;
    EXPECT_EQ(layer.GetFloat("_QOR_SphereMask"), 1);
    EXPECT_THAT(layer.GetVector("_QOR_SphereMaskPosition").Xyz(), IsNear(dot->Position(), 1e-3f));
    // A quarter of the world radius of 20, so 5.
    EXPECT_FLOAT_EQ(layer.GetFloat("_QOR_SphereMaskRadius"), 10 * 2 * 0.25f);
    EXPECT_FLOAT_EQ(layer.GetFloat("_QOR_SphereMaskFalloff"), 0.1f);

    binder.SetEnabled(false);
    // A binder still at work would write the 1 back in the next frame.
    clouds.material->Set("_QOR_SphereMask", 0);
    RunFrames();
    EXPECT_EQ(layer.GetFloat("_QOR_SphereMask"), 0); // No longer listening.
}

TEST_F(HurricaneRigTest, TheEyeOverlayTakesTheMarkerAndASafeRadius) {
    Ref<Node> dot = World::Create("Dot");
    dot->SetPosition({1, 2, 3});
    auto& overlay = Make<MeshRenderer>([](MeshRenderer& r) { r.material = std::make_shared<Material>(); });
    auto& binder = Make<EyeOverlayBinder>([&](EyeOverlayBinder& b) {
        b.overlayRenderer = overlay;
        b.hurricaneMarker = dot;
        b.cloudsphereRoot = sphere;
    });
    RunFrames();
    const Material& eye = *overlay.material;
    EXPECT_EQ(eye.GetVector("_CenterWS"), (Vector4{1, 2, 3, 0}));
    // The size is taken from the scale of the root, 10, and not from its radius of 5: 0.25 * 1.5 *
    // 10 = 3.75.
    EXPECT_FLOAT_EQ(eye.GetFloat("_Radius"), 0.25f * 1.5f * 10);
    EXPECT_EQ(eye.GetColor("_Color"), (Color{1, 0, 0, 0.9f}));
    // A ratio of 0 and a negative falloff are both raised to 0.001, so the shader gets neither a
    // zero nor a negative size.
    binder.eyeRadiusRatio = 0;
    binder.falloff = -1;
    RunFrames();
    EXPECT_FLOAT_EQ(eye.GetFloat("_Radius"), 0.001f);
    EXPECT_FLOAT_EQ(eye.GetFloat("_Falloff"), 0.001f);
}

TEST(HurricaneRigSizes, CoolingCoversTheTargetInGroupsOfEight) {
    // The groups are rounded up so that the last pixels are covered too: 500 / 8 = 62.5 takes 63
    // groups, and a single row still takes one.
    EXPECT_EQ(CoolingGroups(1000, 500), (std::pair{125, 63}));
    EXPECT_EQ(CoolingGroups(8, 1), (std::pair{1, 1}));
    HurricanePathPreview preview;
    // A preview with nothing assigned falls back to a radius of 1.
    EXPECT_EQ(preview.Radius(), 1);
}

} // namespace
} // namespace pelmora
