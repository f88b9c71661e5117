/*
 * Checks that meshes of one material under a node are drawn as a single merged mesh while they
 * rest, and one by one when something about them changes. SetUp builds three such pieces and a
 * fourth of another material, gathers them into a batch and runs a frame. The tests then disturb
 * the pieces and count the triangles in each draw, or compare the merged vertices with those of
 * the pieces.
 */
#include "engine/render/MeshBatch.h"
#include "engine/render/Camera.h"
#include "engine/render/Shapes.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

class MeshBatchTest : public WorldTest {
protected:
    /// Three quads side by side under one node, and a fourth of another material.
    void SetUp() override {
        // The world has to be set up by the base class first, and Draws needs the camera as
        // Camera::Main. Gather comes after the pieces exist, as it can collect only what is there.
        WorldTest::SetUp();
        Make<Camera>();
        const MaterialPtr shared = Material::Opaque("lit");
        for (int i = 0; i < 3; ++i) {
            Node& piece = holder.CreateChild("Piece");
            piece.SetLocalPosition({2.0f * static_cast<float>(i), 0, 0});
            piece.SetLocalRotation(Quaternion::Euler(0, 90.0f * static_cast<float>(i), 0));
            pieces.push_back(&AddMesh(piece, shapes::Quad(), shared));
        }
        other = &AddMesh(holder.CreateChild("Other"), shapes::Quad(), Material::Opaque("unlit"));
        batch = &holder.Add<MeshBatch>();
        batch->Gather();
        RunFrames();
    }

    /// The number of triangles in each draw.
    std::vector<std::size_t> Draws() const {
        std::vector<std::size_t> triangles;
        for (const DrawList::Item& item : Drawable::DrawAll(*Camera::Main()).items)
            triangles.push_back(item.mesh->indices.size() / 3);
        // Sorted, so that the tests don't depend on the order of drawing: a quad has 2 triangles
        // and the merged three have 6.
        std::ranges::sort(triangles);
        return triangles;
    }

    Node& holder = World::Create("Holder");
    std::vector<MeshRenderer*> pieces;
    MeshRenderer* other = nullptr;
    MeshBatch* batch = nullptr;
};

TEST_F(MeshBatchTest, PiecesAtRestAreOneDrawUntilOneMovesChangesOrGoes) {
    using testing::ElementsAre;
    EXPECT_TRUE(batch->IsWhole());
    EXPECT_THAT(Draws(), ElementsAre(2, 6)) << "the other material is drawn by itself";

    // Each entry disturbs one piece when called with false and restores exactly what SetUp gave it
    // when called with true.
    const std::vector<std::pair<const char*, std::function<void(bool)>>> changes{
        {"moved",
         [&](bool back) {
             pieces[1]->node().SetLocalPosition({back ? 2.0f : 2.5f, 0, 0});
         }},
        {"turned", [&](bool back) { pieces[2]->node().SetLocalRotation(Quaternion::Euler(0, back ? 180 : 170, 0)); }},
        {"switched off", [&](bool back) { pieces[0]->SetEnabled(back); }},
        {"hidden", [&](bool back) { pieces[0]->node().SetActive(back); }},
    };
    for (const auto& [change, apply] : changes) {
        apply(false);
        RunFrames();
        EXPECT_FALSE(batch->IsWhole()) << change;
        // A broken batch leaves three pieces and the other mesh, 4 draws; if the first piece is
        // the one switched off or hidden, 3 remain.
        EXPECT_EQ(Draws().size(), pieces[0]->IsActiveAndEnabled() ? 4 : 3) << change;
        apply(true);
        RunFrames();
        EXPECT_THAT(Draws(), ElementsAre(2, 6)) << change << " and put back";
    }

    batch->SetEnabled(false);
    // No frame is run before this check, so the pieces must be back in the very next draw.
    EXPECT_EQ(Draws().size(), 4) << "a batch that is off leaves the pieces to themselves at once";
    batch->SetEnabled(true);
    pieces[1]->node().Destroy(); // At the end of the frame, after it has been drawn.
    RunFrames(2);
    EXPECT_EQ(Draws().size(), 3) << "a piece that is gone leaves the others to draw themselves";
}

TEST_F(MeshBatchTest, TheMergedMeshStandsWhereThePiecesStood) {
    const DrawList list = Drawable::DrawAll(*Camera::Main());
    const auto merged =
        std::ranges::find_if(list.items, [&](const auto& item) { return item.mesh->indices.size() == 18; });
    // Stops the test here if nothing was merged, because the iterator is followed next.
    ASSERT_NE(merged, list.items.end());
    const Mesh& mesh = *merged->mesh;
    ASSERT_EQ(mesh.positions.size(), 12);
    for (std::size_t piece = 0; piece < 3; ++piece) {
        // The holder stands at the origin without a turn, so world coordinates are also the
        // holder's own.
        const Matrix4& toHolder = pieces[piece]->node().LocalToWorld();
        const Mesh& own = *pieces[piece]->mesh;
        for (std::size_t i = 0; i < own.positions.size(); ++i) {
            EXPECT_THAT(mesh.positions[4 * piece + i], IsNear(toHolder.MultiplyPoint(own.positions[i]), 1e-5f));
            EXPECT_THAT(mesh.normals[4 * piece + i], IsNear(toHolder.MultiplyVector(own.normals[i]), 1e-5f));
        }
    }
    // Index 6 is the first of the second quad: its own 0, moved on by the four vertices of the
    // first piece.
    EXPECT_EQ(mesh.indices[6], 4) << "the second piece's indices point at its own vertices";
}

} // namespace
} // namespace pelmora
