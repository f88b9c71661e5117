/*
 * Checks how the graphics level is chosen, stored and turned into a mesh. The level comes from the
 * saved key, else from the older key, else from the hardware, and it selects one of four mesh
 * sources. The dropdown and the saved value then have to follow each change, and an unchanged
 * level must not build anything.
 */
#include "engine/render/Shapes.h"
#include "engine/storage/Device.h"
#include "engine/storage/Preferences.h"
#include "shell/quality/QualityDropdownUI.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

constexpr std::string_view key = "GraphicsQualityLevel", oldKey = "Graphics.QualityLevel";

class QualityTest : public WorldTest {
protected:
    PlanetQualityChanger& MakeChanger() {
        auto& changer = Make<QorPlanet>().node().Add<PlanetQualityChanger>();
        changer.lowMesh = [this] { return meshes[0]; };
        changer.mediumMesh = [this] { return meshes[1]; };
        changer.highMesh = [this] { return meshes[2]; };
        changer.ultraMesh = [this] { return meshes[3]; };
        return changer;
    }

    // The four quads look alike but are separate objects, so comparing pointers tells which level
    // was used.
    std::array<MeshPtr, 4> meshes{shapes::Quad(), shapes::Quad(), shapes::Quad(), shapes::Quad()};
};

TEST_F(QualityTest, DetectsALevelFromTheHardware) {
    // The columns are mobile, graphics memory in MB, shader level, processors and the expected
    // level. From the desktop row that reaches 3, a lower shader level or four processors alone
    // cost one step.
    const std::tuple<bool, int, int, int, int> cases[] = {
        {true, 16000, 45, 8, 2}, {true, 6000, 35, 8, 1},  {true, 2999, 45, 8, 0},  {false, 8000, 45, 8, 3},
        {false, 8000, 35, 8, 2}, {false, 8000, 45, 4, 2}, {false, 6000, 45, 2, 1}, {false, 2000, 45, 8, 0}};
    Device& device = Device::Get();
    for (const auto& row : cases) {
        int level = 0;
        std::tie(device.isMobile, device.graphicsMemoryMb, device.shaderLevel, device.processorCount, level) = row;
        EXPECT_EQ(PlanetQualityChanger::AutoDetectQualityFromHardware(), level) << &row - cases;
    }
}

TEST_F(QualityTest, StartsFromTheSavedLevelTheOldOneOrTheHardware) {
    constexpr int none = -1;
    struct Case {
        int saved, old;
        bool detects;
        int level, savedAfter;
    };
    // So little memory makes the hardware level 0, which no other source in these cases yields.
    Device::Get().graphicsMemoryMb = 1000;
    // A detected or carried-over level is saved, but the fallback of 1 is not. A saved 9 wins over
    // the old key and is used as 3, while the stored number stays 9.
    for (const Case c : {Case{none, none, true, 0, 0}, Case{none, none, false, 1, none}, Case{none, 2, true, 2, 2},
                         Case{9, 2, true, 3, 9}}) {
        // An empty store keeps the keys of one case out of the next.
        Preferences::Open({});
        if (c.saved != none) Preferences::SetInt(key, c.saved);
        if (c.old != none) Preferences::SetInt(oldKey, c.old);
        auto& changer = MakeChanger();
        changer.autoDetectOnFirstRun = c.detects;
        RunFrames();
        EXPECT_EQ(changer.planet->mesh, meshes.at(c.level));
        EXPECT_EQ(Preferences::GetInt(key, none), c.savedAfter);
    }
}

TEST_F(QualityTest, TheDropdownMirrorsTheLevelAndOnlyANewOneRebuilds) {
    Preferences::SetInt(key, 2);
    auto& changer = MakeChanger();
    auto& dropdown = Make<Dropdown>([&](Dropdown& d) { d.node().Add<QualityDropdownUI>().qualityChanger = changer; });
    RunFrames();
    EXPECT_EQ(dropdown.Options().at(dropdown.Value()), "High");

    const MeshPtr built = changer.planet->GeneratedMesh();
    changer.SetQuality(2);
    EXPECT_EQ(changer.planet->GeneratedMesh(), built);
    dropdown.SetValue(0);
    EXPECT_NE(changer.planet->GeneratedMesh(), built);

    // Level 7 is limited to 3, whose source is now gone, so the lowest mesh steps in. The dropdown
    // and the preference still say 3.
    changer.ultraMesh = nullptr;
    changer.SetQuality(7);
    EXPECT_EQ(changer.planet->mesh, meshes[0]);
    EXPECT_EQ(std::pair(dropdown.Value(), Preferences::GetInt(key)), std::pair(3, 3));
}

} // namespace
} // namespace pelmora
