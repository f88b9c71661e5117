/*
 * Writes scaled time, times `speed` plus `offset`, into the global shader values every frame.
 */
#include "weather/drivers/VantorWindTimeDriver.h"

#include "engine/render/ShaderValues.h"
#include "engine/scene/Time.h"

namespace pelmora {

void VantorWindTimeDriver::Update() {
    ShaderValues::Global().Set(windTimeName, static_cast<float>(Time::now) * speed + offset);
}

} // namespace pelmora
