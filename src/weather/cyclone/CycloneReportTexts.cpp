/*
 * Turns counts and shares into the report's figures, and checks at compile time how many texts the
 * list holds.
 */
#include "weather/cyclone/CycloneReportTexts.h"

#include "engine/math/Scalar.h"
#include "engine/text/Format.h"

namespace pelmora {

// Adding or removing a text means changing this number too.
static_assert(cyclone_texts::all.size() == 36);

std::string GroupedNumber(std::int64_t value) {
    return FormatNumber(value, "N0");
}

double Rate(std::int64_t count, std::int64_t population) {
    return population > 0 ? Clamp01(static_cast<double>(count) / static_cast<double>(population)) : 0.0;
}

std::string RateText(double share) {
    return FormatNumber(share * 100, "0.00") + "%";
}

} // namespace pelmora
