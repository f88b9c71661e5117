/*
 * Cuts the unit globe into 20, 100 and 300 shards and checks by geometry that each is a closed
 * solid and that their outer faces add up to the sphere.
 */
#include "celestial/Shards.h"

#include <gtest/gtest.h>

namespace pelmora {

TEST(Shards, AreClosedSolidsWhoseSurfacesMakeUpTheGlobe) {
    for (const int count : {20, 100, 300}) {
        const auto& shards = SphereShards(count);
        ASSERT_EQ(std::ssize(shards), count);
        float surface = 0;
        for (const Shard& shard : shards) {
            const Mesh& mesh = *shard.mesh;
            // The area vectors of a closed surface cancel out, so a sum away from zero betrays a
            // hole.
            Vector3 openings;
            float volume = 0;
            for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3) {
                const Vector3 a = mesh.positions[corner[0]];
                const Vector3 area = Cross(mesh.positions[corner[1]] - a, mesh.positions[corner[2]] - a) / 2;
                openings += area;
                // A signed tetrahedron from the origin; the total is positive when the faces wind
                // outward.
                volume += Dot(a, area) / 3;
                if (mesh.extras[corner[0]].w > 0) continue;
                surface += area.Length();
                // Positions are relative to the shard's pivot.
                ASSERT_NEAR((a + shard.pivot).Length(), 1, 1e-5);
                ASSERT_LT(std::abs(mesh.uvs[corner[0]].x - mesh.uvs[corner[1]].x), 0.3f) << "across the date line";
            }
            EXPECT_LT(openings.Length(), 1e-5);
            EXPECT_GT(volume, 0);
        }
        EXPECT_NEAR(surface, 4 * pi, 0.03);
    }
}

} // namespace pelmora
