/*
 * Checks that a cloud sphere can be split into parts, drawn part by part, and tested against a
 * storm's disc without losing or mixing anything. The split is compared triangle by triangle with
 * the whole mesh, the drawing through the items it lists, and the storm test through angles on
 * either side of the limit.
 */
#include "engine/render/Camera.h"
#include "engine/render/Shapes.h"
#include "engine/space/CloudSphere.h"
#include "support/WorldTest.h"
#include "weather/cyclone/CycloneCloudSystem.h"

#include <set>

namespace pelmora {
namespace {

using CloudPartsTest = WorldTest;

using Triangle = std::array<float, 9>;

// Keeps each triangle as its nine coordinates in index order, so equal sets mean the same corners
// in the same winding, compared exactly. A multiset also counts repeats, so a triangle held by two
// parts would show.
std::multiset<Triangle> Triangles(const Mesh& mesh) {
    std::multiset<Triangle> all;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Triangle corners{};
        for (std::size_t c = 0; c < 3; ++c) {
            const Vector3 point = mesh.positions[mesh.indices[i + c]];
            corners[3 * c] = point.x, corners[3 * c + 1] = point.y, corners[3 * c + 2] = point.z;
        }
        all.insert(corners);
    }
    return all;
}

TEST_F(CloudPartsTest, ThePartsHoldEveryTriangleOnceAsItIsAndLieInTheirCones) {
    const MeshPtr layer = shapes::Sphere(96, 48);
    const std::vector<CloudSphere::Part> parts = CloudSphere::Split(*layer, 16, 8);
    EXPECT_EQ(parts.size(), 128);
    std::multiset<Triangle> joined;
    for (const CloudSphere::Part& part : parts) {
        joined.merge(Triangles(*part.mesh));
        ASSERT_EQ(part.mesh->uvs.size(), part.mesh->positions.size());
        // A cosine above 0.8 means a half angle below about 37 degrees.
        EXPECT_GT(part.cosHalfAngle, 0.8f) << "a part is a patch, not a band round the globe";
        // Every vertex must lie in its part's cone, or a test on the cone could leave out a
        // visible piece. The small allowance is for rounding.
        for (const Vector3 point : part.mesh->positions)
            EXPECT_GE(Dot(point.Normalized(), part.axis), part.cosHalfAngle - 1e-6f);
    }
    EXPECT_EQ(joined, Triangles(*layer));
}

TEST_F(CloudPartsTest, EachPartIsDrawnWithItsOwnValuesAndCanBeLeftOutWhole) {
    auto& camera = Make<Camera>();
    auto& clouds = Make<CloudSphere>();
    clouds.color = Color::white;
    clouds.values.Set("_Own", 1);
    clouds.OnDrawPart.Add(&clouds, [](ShaderValues& values, Vector3 axis, float) { values.Set("_Axis", axis); });
    RunFrames();
    ASSERT_EQ(Drawable::DrawAll(camera).items.size(), 1) << "whole while no one asks for parts";

    clouds.drawInParts = true;
    const DrawList list = Drawable::DrawAll(camera);
    ASSERT_EQ(list.items.size(), 128);
    // If the items shared one set of values, they would all show the axis written last and this
    // set would hold a single entry.
    std::set<std::tuple<float, float, float>> axes;
    for (const DrawList::Item& item : list.items) {
        EXPECT_EQ(item.values->GetFloat("_Own"), 1);
        const Vector4 axis = item.values->GetVector("_Axis");
        axes.emplace(axis.x, axis.y, axis.z);
        EXPECT_EQ(item.mesh->patches, std::vector<std::uint32_t>{0}) << "one patch, for the eye to leave out whole";
    }
    EXPECT_EQ(axes.size(), 128) << "each part is told of its own place";
}

TEST_F(CloudPartsTest, AStormReachesOnlyThePartsThatItsDiscCanTouch) {
    // The two radii add up to 0.5 radians. At 0.45 they overlap, 0.505 is still accepted as a
    // narrow margin, and 0.52 is out of reach.
    const float storm = std::cos(0.3f); // A disc of 0.3 radians.
    const float part = std::cos(0.2f);
    const Vector3 axis = Vector3::forward;
    const struct {
        float apart; // Radians between the storm's centre and the part's axis.
        bool reaches;
    } cases[] = {{0, true}, {0.45f, true}, {0.505f, true}, {0.52f, false}, {2.5f, false}};
    for (const auto& [apart, reaches] : cases) {
        // Turns the centre away from forward by the given angle, so its dot product with the
        // part's axis is the cosine of that angle.
        const Vector3 center{std::sin(apart), 0, std::cos(apart)};
        EXPECT_EQ(StormReaches(Vector4::From(center, storm), axis, part), reaches) << apart;
    }
}

} // namespace
} // namespace pelmora
