#include "app/scene/weather/WeatherScene.h"

#include "shell/panel/UIDefaultsBinder.h"
#include "weather/cyclone/CycloneCloudSystem.h"

namespace pelmora {

void BuildWeather(MainScene& /*scene*/) {
    auto& panel = Built<UIDefaultsBinder>();
    panel.OnResetting.Bind(&panel, [] {
        if (CycloneCloudSystem::Instance) CycloneCloudSystem::Instance->ClearStorms();
    });
}

} // namespace pelmora
