#pragma once

#include "core/environment/SimulationManager.h"
#include "core/planet/QorPlanet.h"
#include "engine/render/Shapes.h"
#include "support/WorldTest.h"

namespace pelmora {

/// A world with a paused clock and today's Earth as its environment model.
class CoreTest : public WorldTest {
protected:
    /// One frame that covers so many days.
    void RunDays(double days) {
        clock.baseDaysPerSecond = days / frameSeconds;
        RunFrames();
        clock.baseDaysPerSecond = 0;
    }
    void SetCelsius(float celsius) { config.surfaceTemp_K = celsius + zeroCelsius_K; }

    /// A coarse planet whose ground stands at `height` everywhere.
    QorPlanet& MakePlanet(float height = 0.3f) {
        const TexturePtr heightmap = Texture::Create(1, 1, PixelFormat::Alpha16);
        heightmap->SetPixel(0, 0, Color::white.WithAlpha(height));
        return Make<QorPlanet>([&](QorPlanet& planet) {
            planet.mesh = shapes::Sphere(8, 4);
            planet.material = Material::Opaque("planet");
            planet.material->Set("_HeightMap", heightmap);
            planet.displace = true;
        });
    }

    SimTimeController& clock = Make<SimTimeController>([](auto& c) { c.baseDaysPerSecond = 0; });
    GameConfig& config = Make<GameConfig>([](GameConfig& c) {
        c.coreTemp_K = c.coreTempRef_K;
        c.SettleTemperatures();
    });
};

} // namespace pelmora
