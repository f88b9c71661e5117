/*
 * Reads one pixel of a country map at startup and logs its red channel as a country number.
 */
#include "core/cities/CountryIndexTest.h"

#include "engine/scene/Log.h"
#include "engine/text/Format.h"

namespace pelmora {

void CountryIndexTest::Start() {
    if (!texture) return;
    // The factors are (126 + 180) / 360 and (37 + 90) / 180, so rows count from the south.
    const int column = RoundToInt(static_cast<float>(texture->Width() - 1) * 0.85f);
    const int row = RoundToInt(static_cast<float>(texture->Height() - 1) * 0.70555556f);
    const float red = texture->Pixel(column, row).r;
    LOG_INFO("{}", Format("CID = {0}, Color(r)={1}", RoundToInt(red * 255), red));
}

} // namespace pelmora
