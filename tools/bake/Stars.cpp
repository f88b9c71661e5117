/*
 * Turns each line of a star catalogue into a direction, a magnitude and a colour index, and writes
 * the records with the brightest star first.
 */
#include "Jobs.h"

namespace pelmora::bake {

void BakeStars(const Sources& sources, Output& output) {
    const std::string name = "kstars/stars.dat";
    std::vector<StarRecord> stars;
    for (const std::string& line : sources.Lines(name, 125000)) {
        // Fixed columns: hhmmss.ss +ddmmss.s, the motion and parallax, then the magnitude and B - V.
        if (line.size() < 56) throw SourceError(name, "has a broken line");
        const auto number = [&](std::size_t start, std::size_t size) {
            return ParseNumber(line.substr(start, size), name);
        };
        const float hours = number(0, 2) + number(2, 2) / 60 + number(4, 5) / 3600;
        // The sign is read apart from the degrees, because "-00" as a number would lose it:
        // -003000.0 means -0.5 degrees.
        const float declination = number(11, 2) + number(13, 2) / 60 + number(15, 4) / 3600;
        const vec3 direction = Direction(line[10] == '-' ? -declination : declination, hours * 15);
        stars.push_back({direction.x, direction.y, direction.z, number(46, 5), number(51, 5)});
    }
    // Stars of equal magnitude keep the catalogue's order.
    std::ranges::stable_sort(stars, {}, &StarRecord::magnitude);
    output.Write("stars.bin", AsBytes<StarRecord>(stars));
}

} // namespace pelmora::bake
