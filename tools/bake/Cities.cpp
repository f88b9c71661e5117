/*
 * Reads tab-separated tables of cities, countries and regions, and gives the cities out in two
 * ways: as map points for the coast and as a table for the output. Every row's width is checked
 * before a column is taken from it. The output joins each city to its country's three-letter code
 * and its region's name, so those two tables are read first.
 */
#include "Cities.h"

#include "Jobs.h"

#include <fmt/core.h>

namespace pelmora::bake {
namespace {

using Row = std::vector<std::string>;

const std::string cityFile = "libtimezonemap/ui/cities15000.txt";
const std::string countryFile = "libtimezonemap/ui/countryInfo.txt";
const std::string regionFile = "libtimezonemap/ui/admin1Codes.txt";

// Population is the highest index here, so a row of Population + 1 columns holds all the others
// too.
enum CityColumn { Id = 0, Name = 1, North = 4, East = 5, Country = 8, Region = 10, District = 11, Population = 14 };
enum CountryColumn { TwoLetters = 0, ThreeLetters = 1, EnglishName = 4 };

std::vector<Row> ReadTable(const Sources& sources, const std::string& name, std::size_t rows, std::size_t columns) {
    std::vector<Row> table;
    for (const std::string& line : sources.Lines(name, rows))
        if (table.emplace_back(Split(line, '\t')).size() < columns) throw SourceError(name, "has a broken line");
    return table;
}

std::vector<Row> ReadCities(const Sources& sources) {
    return ReadTable(sources, cityFile, 23000, Population + 1);
}

} // namespace

std::vector<vec2> CityMapPoints(const Sources& sources) {
    std::vector<vec2> points;
    for (const Row& city : ReadCities(sources))
        points.push_back(MapPoint(ParseNumber(city[North], cityFile), ParseNumber(city[East], cityFile)));
    return points;
}

void BakeCities(const Sources& sources, Output& output) {
    std::map<std::string, std::string> countryCodes, regionNames;
    std::string countries = "code\tname\n";
    for (const Row& country : ReadTable(sources, countryFile, 240, EnglishName + 1)) {
        countryCodes[country[TwoLetters]] = country[ThreeLetters];
        countries += fmt::format("{}\t{}\n", country[ThreeLetters], country[EnglishName]);
    }
    for (const Row& region : ReadTable(sources, regionFile, 3000, 2)) regionNames[region[0]] = region[1];

    std::string cities = "geonameId\tcityName\tlatitude\tlongitude\tcountryCode\tadmin1\tadmin2\tpopulation\n";
    for (const Row& city : ReadCities(sources)) {
        // Looking up a missing key below would quietly insert an empty code, so an unknown country
        // throws here. An unknown region is let through with an empty name; country FR with region
        // 11 looks for "FR.11".
        if (!countryCodes.contains(city[Country])) throw SourceError(countryFile, "lacks the country " + city[Country]);
        cities += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", city[Id], city[Name], city[North], city[East],
                              countryCodes[city[Country]], regionNames[city[Country] + '.' + city[Region]],
                              city[District], city[Population]);
    }
    // Written only after every row has passed, so a SourceError above leaves neither table behind.
    output.Write("cities.tsv", cities);
    output.Write("countries.tsv", countries);
}

} // namespace pelmora::bake
