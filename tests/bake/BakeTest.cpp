/*
 * Tests the asset baker in two ways. The file tests work in a temporary folder, where they leave a
 * bake uncommitted, alter a committed file and feed the readers absent or garbage sources. The
 * remaining tests read the assets already baked under BAKED_ASSETS and compare known places with
 * the height maps, so a bake has to come first. BakedHeights turns a texture into a Field for
 * them, and Landmark holds the bounds to check.
 */
#include "Coast.h"
#include "EarthRelief.h"
#include "Jobs.h"

#include <gmock/gmock.h>

#include <cstring>
#include <fstream>

namespace pelmora::bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class BakeFiles : public testing::Test {
protected:
    void SetUp() override {
        std::string name = testing::TempDir() + "bake-XXXXXX";
        // mkdtemp writes the unique ending over the X's in place, so it needs the string's own
        // buffer, and folder is set only afterwards.
        ASSERT_TRUE(mkdtemp(name.data()));
        folder = name;
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(BakeFiles, AnUnfinishedBakeLeavesTheOldAssetsAndAChangedByteIsFound) {
    Output finished(folder);
    finished.Write("table.tsv", "old");
    finished.Commit();
    // This temporary Output is destroyed at the end of the statement without a Commit, so its text
    // must not reach the finished table.
    Output(folder).Write("table.tsv", "new");
    EXPECT_EQ(ReadFile(folder / "table.tsv"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
    EXPECT_NO_THROW(VerifyAssets(folder));

    // The new text is as long as the old, three bytes, so comparing sizes alone would not reveal
    // the change.
    std::ofstream(folder / "table.tsv") << "odd";
    EXPECT_THAT([&] { VerifyAssets(folder); }, ThrowsMessage<std::runtime_error>(HasSubstr("table.tsv")));
}

TEST_F(BakeFiles, AMissingOrDamagedSourceIsNamed) {
    const Sources sources(folder);
    Output output(folder / "assets");
    const std::pair<std::string, std::function<void()>> readers[] = {
        {"kstars/stars.dat", [&] { BakeStars(sources, output); }},
        {"libtimezonemap/ui/countryInfo.txt", [&] { BakeCities(sources, output); }},
        {"openuniverse/textures/mars.jpg", [&] { BakeMars(sources, output); }},
        {"fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf", [&] { BakeFonts(sources, output); }},
        {"marble/data/naturalearth/ne_50m_land.pn2", [&] { LandField(sources, 8, 4); }},
        {"ferret-vis/data/etopo5.cdf", [&] { ReadElevation(sources, 8, 4); }},
    };
    // Each reader runs twice: first with its file absent, then with garbage in its place, and both
    // errors must name that file.
    for (const auto& [name, read] : readers) {
        EXPECT_THAT(read, ThrowsMessage<SourceError>(HasSubstr(name + " is missing")));
        const fs::path path = folder / "usr/share" / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "this is not what the package held";
        EXPECT_THAT(read, ThrowsMessage<SourceError>(HasSubstr(name)));
    }
}

Field BakedHeights(const std::string& name) {
    const std::string bytes = ReadFile(fs::path(BAKED_ASSETS) / "textures" / name);
    TextureFileHeader header;
    if (bytes.size() < sizeof header) throw std::runtime_error(name + " is not baked; run ./dev test");
    std::memcpy(&header, bytes.data(), sizeof header);
    return Generate(int(header.width), int(header.height), [&](int x, int y) {
        std::uint16_t value = 0;
        // memcpy avoids reading a 16-bit value through a possibly unaligned pointer; at() throws
        // if a texel starts beyond the end of the data.
        std::memcpy(&value, &bytes.at(sizeof header + sizeof value * (y * header.width + x)), sizeof value);
        return float(value) / 65535;
    });
}

// Degrees north and east, negative for south and west, with exclusive bounds: shares of the height
// range for the Earth, kilometres for Mars.
struct Landmark {
    const char* name;
    float north, east, atLeast, atMost;
};

TEST(BakedAssets, TheEarthsSeasAndCitiesLieOnTheirSidesOfTheWaterLevel) {
    constexpr float today = 0.5585f, melted = 0.575f;
    const Field heights = BakedHeights("earth_height.tex");
    constexpr Landmark landmarks[] = {
        {"Mariana Trench", 11.35f, 142.2f, 0, 0.15f},
        {"Mozambique Channel", -18, 41, 0, today},
        {"North Sea", 55, 3, 0.54f, today},
        {"Qattara Depression", 29.8f, 27.3f, today, melted},
        {"Florida", 26.5f, -81, today, melted},
        {"Madagascar", -19, 47, melted, 0.7f},
        {"Tibet", 33, 88, 0.8f, 0.9f},
        {"Ross Ice Shelf", -81, 180, today, 1},
    };
    for (const Landmark& place : landmarks) {
        const float height = heights.Sample(MapPoint(place.north, place.east));
        EXPECT_TRUE(height > place.atLeast && height < place.atMost) << place.name << " is at " << height;
    }

    const auto lines = Split(ReadFile(fs::path(BAKED_ASSETS) / "cities.tsv"), '\n');
    ASSERT_GT(lines.size(), 23000U);
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const auto city = Split(lines[i], '\t');
        const vec2 uv = MapPoint(std::stof(city.at(2)), std::stof(city.at(3)));
        const vec2 texel = uv * vec2(heights.width, heights.height);
        // Both the sampled height and the texel under the city must be above the water, so neither
        // way of reading the map drowns it.
        EXPECT_GT(std::min(heights.Sample(uv), heights.At(int(texel.x), int(texel.y))), today) << city[1];
        EXPECT_EQ(city.at(4).size(), 3U) << city[1];
    }
}

TEST(BakedAssets, MarsStartsAtLongitudeZero) {
    const Field heights = BakedHeights("mars_height.tex");
    constexpr Landmark landmarks[] = {
        {"Hellas", -42, 70, -9, -6}, {"Olympus Mons", 19.6f, 226, 17, 22}, {"Vastitas Borealis", 65, 180, -6, -3}};
    for (const Landmark& place : landmarks) {
        // Heights from 0 to 1 span -9 to 22 km. Hellas, at 70 east and 42 south, is read at u =
        // 0.194 and v = 0.267, which holds only if the map's left edge is longitude zero.
        const float km = mix(-9.f, 22.f, heights.Sample({place.east / 360, place.north / 180 + 0.5f}));
        EXPECT_TRUE(km > place.atLeast && km < place.atMost) << place.name << " is at " << km << " km";
    }
}

} // namespace
} // namespace pelmora::bake
