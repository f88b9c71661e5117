#pragma once

// What each influence adds to the planet's base temperature, in kelvin. They read the derived body and air.
namespace pelmora {

class GameConfig;

namespace climate {

float Greenhouse(const GameConfig& planet);
/// Positive, to be taken away.
float ThinAtmosphereCooling(const GameConfig& planet, float massFactor, float radiusFactor);
float CompactHeating(const GameConfig& planet, float gravityRatio, float radiusFactor);
float CoreHeat(const GameConfig& planet);
float Rotation(const GameConfig& planet);

} // namespace climate
} // namespace pelmora
