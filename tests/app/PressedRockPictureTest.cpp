#include "app/scene/EarthLook.h"
#include "celestial/blackhole/BlackHolePlanetVfxBinder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "support/PictureTest.h"

namespace pelmora {
namespace {

constexpr float distance = 1000;
constexpr Vector4 noHole{};
/// In the middle of the view, with the disk facing the eye and the square lying in its plane.
constexpr Vector4 hole{0, 0, distance, 330};

float Difference(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

/// A square of a body pressed flat into a black hole's disk, seen face on: the crust and the molten core as the pull
/// leaves them, many layers of a sphere in one plane, which the depth cannot tell apart.
class PressedRockPictureTest : public PictureTest {
protected:
    /// The same square as it came from the far side of the sphere: other places on the map, and facing the other way.
    static MeshPtr FarLayer() {
        auto layer = std::make_shared<Mesh>(*shapes::Quad());
        for (Vector2& uv : layer->uvs) uv = {0.37f + 0.5f * uv.y, 0.7f - 0.3f * uv.x};
        for (Vector3& normal : layer->normals) normal = -normal;
        return layer;
    }

    /// A grid of the picture of one layer drawn alone; `swallowed`, as the crust's shader draws it once all of the
    /// crust lies in the disk.
    std::vector<Color> Look(const MeshPtr& layer, const MaterialPtr& material, Vector4 at, bool swallowed = false) {
        material->Set("_BlackHole", at);
        material->SetKeyword(BlackHolePlanetVfxBinder::pressedKeyword, at.w > 0);
        material->SetKeyword(BlackHolePlanetVfxBinder::swallowedKeyword, swallowed);
        material->Set("_BlackHoleAxis", Vector4{0, 0, -1, 0});
        Node& node = World::Create("Layer");
        node.SetPosition({0, 0, distance});
        node.SetLocalScale(Vector3::one * distance);
        MeshRenderer& drawn = AddMesh(node, layer, material);
        Draw();
        drawn.SetEnabled(false);
        std::vector<Color> grid;
        for (float y = 4; y < side; y += 10)
            for (float x = 4; x < side; x += 10) grid.push_back(PixelAt({x, y}));
        return grid;
    }

    static float MostApart(const std::vector<Color>& a, const std::vector<Color>& b) {
        float most = 0;
        for (std::size_t i = 0; i < a.size(); ++i) most = std::max(most, Difference(a[i], b[i]));
        return most;
    }

    const MeshPtr nearLayer = shapes::Quad(), farLayer = FarLayer();
};

TEST_F(PressedRockPictureTest, EveryLayerOfTheCrustAndTheCoreLooksAlikeSoNoneShowsThroughInStripes) {
    const std::vector<Color> crust = Look(nearLayer, EarthMaterial(), hole);
    EXPECT_LT(MostApart(crust, Look(farLayer, EarthMaterial(), hole)), 0.02f);
    EXPECT_LT(MostApart(crust, Look(nearLayer, MoltenCoreMaterial(), hole)), 0.02f);
    EXPECT_LT(MostApart(crust, Look(farLayer, MoltenCoreMaterial(), hole)), 0.02f);
    EXPECT_LT(MostApart(crust, Look(nearLayer, EarthMaterial(), hole, true)), 0.02f)
        << "the rock alone, once swallowed";

    // Clumps of dark rock in glowing melt, not one flat colour.
    const auto brightness = [](Color c) { return std::max({c.r, c.g, c.b}); };
    const auto [dullest, brightest] = std::ranges::minmax(crust, {}, brightness);
    EXPECT_GT(brightest.r, 0.6f);
    EXPECT_GT(brightest.r, brightest.b * 1.5f) << "the melt glows orange";
    EXPECT_LT(brightness(dullest), 0.7f * brightness(brightest));
}

TEST_F(PressedRockPictureTest, WithoutABlackHoleTheLayersKeepTheirOwnLook) {
    const std::vector<Color> crust = Look(nearLayer, EarthMaterial(), noHole);
    EXPECT_GT(MostApart(crust, Look(farLayer, EarthMaterial(), noHole)), 0.05f) << "the map's other places";
    EXPECT_GT(MostApart(crust, Look(nearLayer, MoltenCoreMaterial(), noHole)), 0.05f);
}

} // namespace
} // namespace pelmora
