/*
 * Checks how city rows turn into search results and casualty figures. Rows pass through
 * CityTable::Parse into the database, which the estimator reads by way of cityDb, so a test loads
 * its rows before it asks. Cities made by Row lie on the equator, where the difference in
 * kilometres east is the distance. Land shares, disaster sizes and the map probe are checked
 * without any city rows.
 */
#include "core/cities/CountryIndexTest.h"
#include "core/cities/GeoImpactCalculator.h"
#include "core/cities/InhabitedLand.h"
#include "engine/math/Random.h"
#include "support/WorldTest.h"

namespace pelmora {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr double kmPerDegree = 6371 * std::numbers::pi / 180;

/// A row for a city on the equator, so many kilometres east of (0, 0).
std::string Row(std::string_view name, double km, std::string_view country, int population) {
    // The fields are id, name, latitude, longitude, country, two left empty, and population. 300
    // km becomes a longitude of about 2.698 degrees.
    return fmt::format("1\t{}\t0\t{}\t{}\t\t\t{}\n", name, km / kmPerDegree, country, population);
}

class CitiesTest : public WorldTest {
protected:
    // Parse takes the first line that isn't blank as a header, so without one the first row would
    // be lost. Each call replaces the whole table.
    void Load(const std::string& rows) { db.geonamesCsv = CityTable::Parse("header\n" + rows); }

    GeoCityDatabase& db = Make<GeoCityDatabase>([](auto& d) { d.geonamesCsv = CityTable::Parse(""); });
    GeoImpactCalculator& estimator = Make<GeoImpactCalculator>([this](auto& e) { e.cityDb = db; });
};

TEST_F(CitiesTest, ReadsLooselyWrittenRows) {
    // Blank lines may precede the header. The comma in 1,0.5 is dropped, giving 10.5, and a ninth
    // field is ignored, while the row with seven is skipped without a log entry. The name keeps
    // its spaces.
    db.geonamesCsv = CityTable::Parse("\n \r\n9\tHeader\t0\t0\tX\t\t\t5\r\n\n"
                                      " +7 \t A \t-1.5e1\t1,0.5\tAA\tNorth\tEast\t2000000000\textra\r\n"
                                      "8\tSeven fields\t0\t0\tAA\t\t\n"
                                      "9\tB\t0\t0\tAA\t\t\t2000000000\n"
                                      "10\tGhost town\t0\t0\tBB\t\t\t\r\n");
    ASSERT_EQ(db.Cities().size(), 3);
    const CityRecord& city = db.Cities()[0];
    EXPECT_EQ(std::tie(city.geonameId, city.cityName, city.latitude, city.longitude, city.admin2),
              std::tuple(7, " A ", -15.0, 10.5, "East"));
    // Each row's 2,000,000,000 fits a signed 32-bit integer, but their sum does not. Ghost town is
    // kept as a city, yet without a population it adds no total for BB.
    EXPECT_EQ(db.CountryPopTotal(), (CountryTotals{{"AA", 4'000'000'000}}));
    EXPECT_FALSE(Logged("Failed to parse"));
}

TEST_F(CitiesTest, SkipsARowWithABadNumber) {
    // An empty latitude spoils a row, though an empty population does not, as Ghost town shows.
    // 3000000000 is past the signed 32-bit limit of 2147483647. The good row after the bad one
    // must still load.
    for (const auto& [latitude, population] : {std::pair{"abc", "1"},
                                               {"NaN", "1"},
                                               {"inf", "1"},
                                               {"1e999", "1"},
                                               {"", "1"},
                                               {"1", "1.5"},
                                               {"1", "3000000000"}}) {
        Load(fmt::format("1\tBad\t{}\t0\tAA\t\t\t{}\n", latitude, population) + Row("Good", 0, "AA", 1));
        EXPECT_THAT(db.Cities(), ElementsAre(Field(&CityRecord::cityName, "Good")));
        EXPECT_TRUE(Logged("[GeoCityDatabase] Failed to parse line: 1\tBad")) << latitude << population;
    }
}

TEST_F(CitiesTest, MeasuresGreatCirclesUpToTheAntipodes) {
    EXPECT_NEAR(GeoCityDatabase::HaversineKm(45.7597, 4.8422, 48.8567, 2.3508), 392.2, 0.05);
    for (int tenth = 0; tenth < 900; ++tenth)
        ASSERT_NEAR(GeoCityDatabase::HaversineKm(tenth / 10.0, 10, -tenth / 10.0, -170), 180 * kmPerDegree, 0.01);
    // Rounding takes the haversine of about one antipode in a thousand past 1, where the root has no angle.
    Random random(5);
    // lon + 180 runs up to 360, so longitudes past 180 must work unwrapped. An undefined angle
    // would give NaN, which fails the comparison.
    for (int pair = 0; pair < 200'000; ++pair) {
        const double lat = random.NextDouble() * 180 - 90, lon = random.NextDouble() * 360 - 180;
        ASSERT_NEAR(GeoCityDatabase::HaversineKm(lat, lon, -lat, lon + 180), 180 * kmPerDegree, 0.01)
            << lat << " " << lon;
    }
}

TEST_F(CitiesTest, SearchesInTableOrderAndIncludesTheRim) {
    Load(Row("Rim", 300, "CC", 1) + Row("First", 100, "AA", 1) + Row("Second", -100, "BB", 0) +
         Row("Third", 200, "CC", 1) + Row("Beyond", 301, "DD", 1));
    // First and Second are both 100 km away, so the earlier row wins. Below, a radius of 0 means
    // no limit, while 99 falls short of both.
    EXPECT_EQ(db.FindNearestCity(0, 0).city->cityName, "First");
    EXPECT_EQ(db.GetCountryCodeAt(0, 0, 0), "AA");
    EXPECT_EQ(db.GetCountryCodeAt(0, 0, 99), std::nullopt);
    // Measured with the same function, so the limit equals Rim's distance to the last bit. CC
    // comes from Rim and is not repeated for Third. Second is in reach but has a population of 0
    // and is left out, as it is from the four below.
    const double rim = GeoCityDatabase::HaversineKm(0, 0, 0, db.Cities()[0].longitude);
    EXPECT_THAT(db.GetCountryCodesWithinRadius(0, 0, rim), ElementsAre("CC", "AA"));
    EXPECT_EQ(db.CitiesWithin(0, 180, 1e6).size(), 4);
}

TEST_F(CitiesTest, DamageFallsOffFromTheFatalRadiusAndSumsByCountry) {
    Load(Row("Near", 3, "AA", 1000) + Row("Abroad", 0, "BB", 25) + Row("Halfway", 12.5, "AA", 1000) +
         Row("Spared", 21, "AA", 2000));
    // Damage is full out to 5 km and falls evenly to none at 20, so Halfway, at 12.5, gets half.
    // The injured are the hurt less the dead: for Abroad, 30% of 25 is 7.5, rounded to 8, and less
    // 2 dead that makes 6.
    const RegionCasualtySummary toll = estimator.EstimateRegionalCasualties(0, 0, 0.1f);
    std::vector<std::pair<int, int>> cities;
    for (const CityCasualtyResult& city : toll.cityResults) cities.emplace_back(city.dead, city.injured);
    // Abroad, 2.5 dead round to 2 and 7.5 hurt to 8.
    EXPECT_THAT(cities, ElementsAre(std::pair(100, 200), std::pair(2, 6), std::pair(50, 100)));
    EXPECT_EQ(std::tie(toll.totalPopulation, toll.totalDead, toll.totalInjured), std::tuple(2025, 152, 306));
    ASSERT_EQ(toll.countrySummaries.size(), 2);
    // The rate is over the whole country, so Spared counts although it is out of reach: 1000 +
    // 1000 + 2000 = 4000.
    EXPECT_FLOAT_EQ(toll.countrySummaries[0].deadRate, 150.0f / 4000);
    EXPECT_EQ(estimator.EstimateSingleCityCasualties(0, 4 / kmPerDegree, 0.1f).dead, 100);
    EXPECT_EQ(estimator.GetPlaceByLatLon(0, 1).countryPopulationTotal, 4000);
}

TEST(LandShareTest, WeighsTheLandUnderTheZonesAgainstAllTheLand) {
    const LandTest north = [](Vector3 direction) { return direction.y > 0; };
    constexpr double quarterKm = 6371 * std::numbers::pi / 2, farSideKm = 2 * quarterKm;
    const Vector3d pole(0, 1, 0), southPole(0, -1, 0), equator(1, 0, 0);
    // A zone of full damage to 100 km, falling off to none at 300, takes in 43,333 pi km2 of a hemisphere of land.
    const double smallZone = 43'333.3 * std::numbers::pi / (2 * std::numbers::pi * 6371 * 6371);
    // Equal radii leave no band of falloff. Centred on the equator, such a zone covers half the
    // globe, and half of that is sea. A fatal radius of half the circumference reaches the
    // antipode, so that share must be exactly 1.
    const std::tuple<const char*, Vector3d, DamageProfile, double, double> cases[] = {
        {"all the land round the pole", pole, {quarterKm, quarterKm}, 1, 1e-9},
        {"a small zone on land", pole, {100, 300}, smallZone, 0.01 * smallZone},
        {"the sea alone", southPole, {1000, 3000}, 0, 0},
        {"half the land, at the coast", equator, {quarterKm, quarterKm}, 0.5, 0.02},
        {"the whole globe", equator, {farSideKm, 2 * farSideKm}, 1, 0},
    };
    for (const auto& [what, centre, profile, share, tolerance] : cases)
        EXPECT_NEAR(DamagedLandShare(centre, profile, north), share, tolerance) << what;
    // With no land to divide by, the share is 0 and not 0 / 0.
    EXPECT_EQ(DamagedLandShare(pole, {farSideKm, farSideKm}, [](Vector3) { return false; }), 0) << "no land";
}

TEST_F(CitiesTest, EachKindOfDisasterHasItsOwnReach) {
    const std::tuple<DamageProfile, double, double, double> cases[] = {
        {estimator.ComputeMeteorParams(400), 200, 500, 0.9},
        {estimator.ComputeEarthquakeParams(9.8f), 200.1, 405.3, 0.205},
        {estimator.ComputeEarthquakeParams(12), 286.2, 575.2, 0.289}, // Boosted from 0.598 of the range to 0.708.
        {estimator.ComputeNuclearParams(0.1f), 0.8, 2, 0.3},
        {estimator.ComputeNuclearParams(1000), 8, 20, 0.314},
        {estimator.ComputeNuclearParams(1e6f), 29.5, 73.7, 0.98}};
    for (const auto& [profile, fatalKm, maxKm, deathRate] : cases) {
        EXPECT_NEAR(profile.fatalRadiusKm, fatalKm, 0.005 * fatalKm);
        EXPECT_NEAR(profile.maxRadiusKm, maxKm, 0.005 * maxKm);
        EXPECT_NEAR(profile.peakDeathRate, deathRate, 0.002);
    }

    // With the scene's sizes up to 500 km, the largest meteors are pushed toward the top of the range: from 100 km on,
    // and fully from about 284 km.
    GeoImpactCalculator& wide = Make<GeoImpactCalculator>([](auto& e) { e.maxMeteorSizeKm = 500; });
    // One fraction drives all three figures: 0.1992 of the way from 5 to 200 km is 43.84, from 20
    // to 500 km is 115.6, and from 0.1 to 0.9 is 0.2594.
    const std::tuple<float, double, double, double> boosted[] = {
        {100, 43.84, 115.6, 0.2594}, // 0.1992 of the range, no boost yet.
        {200, 108.5, 274.8, 0.5246}, // From 0.3994 of the range to 0.5308.
        {300, 200, 500, 0.9},
    };
    for (const auto& [sizeKm, fatalKm, maxKm, deathRate] : boosted) {
        const DamageProfile profile = wide.ComputeMeteorParams(sizeKm);
        EXPECT_NEAR(profile.fatalRadiusKm, fatalKm, 0.001 * fatalKm) << sizeKm;
        EXPECT_NEAR(profile.maxRadiusKm, maxKm, 0.001 * maxKm) << sizeKm;
        EXPECT_NEAR(profile.peakDeathRate, deathRate, 0.0005) << sizeKm;
    }

    Load(Row("Shore", 24, "AA", 1000) + Row("Halfway", 37.5, "AA", 1000) + Row("Inland", 51, "AA", 1000));
    // Shore takes full damage with 200 dead, Halfway half of that, and Inland none; the injured
    // come out the same.
    const TsunamiImpactSummary flood = estimator.EstimateTsunamiImpact(0, 0, 20);
    EXPECT_EQ(std::tie(flood.affectedCoastlineKm, flood.totalDead, flood.totalInjured), std::tuple(30000, 300, 300));
}

TEST_F(CitiesTest, WithoutATableEveryAnswerIsEmpty) {
    // This database has no table at all, unlike the fixture's, which has an empty one.
    estimator.cityDb = Make<GeoCityDatabase>();
    EXPECT_TRUE(Logged("[GeoCityDatabase] geonamesCsv TextAsset is null!"));
    EXPECT_EQ(estimator.EstimateNuclearCasualties(0, 0, 1000).maxRadiusKm, 0);
    EXPECT_EQ(estimator.EstimateTsunamiImpact(0, 0, 20).inlandReachKm, 0);
    EXPECT_EQ(estimator.EstimateSingleCityCasualties(0, 0, 1).distanceKm, std::numeric_limits<double>::max());
    EXPECT_FALSE(estimator.GetPlaceByLatLon(0, 0).found);
    EXPECT_FALSE(Logged("[NukeCalc]"));
}

TEST_F(CitiesTest, TheProbeReadsItsPlaceOnTheMap) {
    const TexturePtr map = Texture::Create(361, 181, PixelFormat::R8);
    // The map has one pixel per whole degree, offset by 180 and 90, so this is 126 east, 37 north.
    // An R8 texture keeps just the red channel, where 0x2A is 42.
    map->SetPixel(180 + 126, 90 + 37, Color::Hex(0x2A0000));
    Make<CountryIndexTest>().texture = map;
    RunFrames();
    EXPECT_TRUE(Logged("CID = 42,"));
}

} // namespace
} // namespace pelmora
