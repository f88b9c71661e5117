/*
 * Adds three scars with room for two and looks at the resulting draw list, first at the normal sea
 * level and then at a raised one.
 */
#include "impacts/ImpactsTest.h"
#include "impacts/look/SurfaceScars.h"

namespace pelmora {
namespace {

using ScarsTest = ImpactsTest;

TEST_F(ScarsTest, TheNewestAreDrawnUntilTheSeaCoversThem) {
    auto& scars = planet->node().Add<SurfaceScars>();
    scars.limit = 2;
    const auto drawn = [&] {
        DrawList list;
        scars.Draw(list, *camera);
        return list.items;
    };
    for (const LatLon place : {capital, desert, openSea})
        scars.Add(Material::Opaque("crater_scar"), ToDirection(place), {0.1f, 0.1f});
    // The capital's scar is the oldest and gives way to the third.
    ASSERT_EQ(drawn().size(), 2u);
    EXPECT_LT(Angle(drawn()[0].mesh->bounds.Center(), ToDirection(desert)), 1);

    planet->waterLevel = 0.9f;
    ASSERT_EQ(drawn().size(), 1u);
    EXPECT_LT(Angle(drawn()[0].mesh->bounds.Center(), ToDirection(openSea)), 1);
}

} // namespace
} // namespace pelmora
