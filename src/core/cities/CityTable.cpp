/*
 * Parses tab-separated city rows into a table that holds each city's direction from the globe's
 * centre and the population totals. Text is cut into lines, lines into fields, and fields into a
 * record. The fields are views into the text and are copied only when the record is made.
 * Directions and totals are built in a second pass, over the accepted rows alone.
 */
#include "core/cities/CityTable.h"

#include "core/cities/GeoCityDatabase.h"
#include "engine/scene/Log.h"
#include "engine/storage/Assets.h"
#include "engine/text/Format.h"

#include <charconv>

namespace pelmora {
namespace {

// The order is that of the file's columns, since `Split` fills a row by position. `ColumnCount`
// gives the row its size.
enum Column { Id, Name, Latitude, Longitude, Country, Admin1, Admin2, Population, ColumnCount };
using Row = std::array<std::string_view, ColumnCount>;

/// Takes `text` up to the first `separator` off it, and the separator too.
std::string_view Take(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // Without a separator the piece is the whole text, and the `min` keeps the removal from
    // running past its end.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

std::string_view Trimmed(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<Row> Split(std::string_view line) {
    Row row;
    for (std::size_t column = 0; column < row.size(); ++column) {
        const std::size_t length = line.size();
        row[column] = Take(line, '\t');
        // A piece as long as all that was left had no tab after it, so the row is too short and is
        // dropped without a warning. Population may end the line, and columns after it are
        // ignored.
        if (column < Population && row[column].size() == length) return std::nullopt;
    }
    return row;
}

/// Throws `std::invalid_argument`.
template <class Number>
Number ParseNumber(std::string_view field) {
    std::string_view text = Trimmed(field);
    // `std::from_chars` takes no leading plus. "+5" loses it, while "+-5" keeps it and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    std::string ungrouped;
    // Only floating-point fields may group digits: "1,234.5" reads as 1234.5, but an integer
    // "1,234" throws.
    if (std::floating_point<Number> && text.find(',') != std::string_view::npos) {
        std::erase(ungrouped = text, ',');
        text = ungrouped;
    }
    Number value{};
    const char* end = text.data() + text.size();
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the range ends at `end`, not at a terminator.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Reading must use up the whole field, so "12x" fails; "inf" and "nan" parse but are not
    // finite.
    if (error != std::errc{} || stop != end || !std::isfinite(value))
        throw std::invalid_argument(fmt::format("\"{}\" is not a number in range", field));
    return value;
}

// An empty population counts as 0, while any other empty number throws.
CityRecord ToRecord(const Row& row) {
    return {.geonameId = ParseNumber<int>(row[Id]),
            .cityName = std::string(row[Name]),
            .countryCode = std::string(row[Country]),
            .admin1 = std::string(row[Admin1]),
            .admin2 = std::string(row[Admin2]),
            .latitude = ParseNumber<double>(row[Latitude]),
            .longitude = ParseNumber<double>(row[Longitude]),
            .population = row[Population].empty() ? 0 : ParseNumber<int>(row[Population])};
}

} // namespace

Vector3d GlobeDirection(double latDeg, double lonDeg) {
    const double latitude = GeoCityDatabase::Deg2Rad(latDeg);
    const double longitude = GeoCityDatabase::Deg2Rad(lonDeg);
    const double across = std::cos(latitude);
    // A unit vector with y to the north: 0, 0 gives (1, 0, 0), and longitude 90 on the equator
    // gives (0, 0, 1).
    return {across * std::cos(longitude), std::sin(latitude), across * std::sin(longitude)};
}

std::shared_ptr<const CityTable> CityTable::Parse(std::string_view text) {
    auto table = std::make_shared<CityTable>();
    bool isHeader = true;
    while (!text.empty()) {
        std::string_view line = Take(text, '\n');
        if (line.ends_with('\r')) line.remove_suffix(1);
        // The blank test comes first, so blank lines before the header do not use up the header
        // flag.
        if (Trimmed(line).empty() || std::exchange(isHeader, false)) continue;
        try {
            if (const std::optional<Row> row = Split(line)) table->cities.push_back(ToRecord(*row));
        } catch (const std::invalid_argument& failure) {
            Log::Warning("{}", Format("[GeoCityDatabase] Failed to parse line: {0}\n{1}", line, failure.what()));
        }
    }

    table->directions.reserve(table->cities.size());
    for (const CityRecord& city : table->cities) {
        // Added for uninhabited cities too, so that an index means the same city in both lists.
        table->directions.push_back(GlobeDirection(city.latitude, city.longitude));
        if (city.population <= 0) continue;
        table->countryPopTotal[city.countryCode] += city.population;
        table->totalPopulation += city.population;
    }
    return table;
}

std::shared_ptr<const CityTable> CityTable::Baked() {
    // Parsed once and then shared. If reading throws, the static stays unset and the next call
    // tries again.
    static const std::shared_ptr<const CityTable> table = Parse(Assets::ReadBaked("cities.tsv"));
    return table;
}

} // namespace pelmora
