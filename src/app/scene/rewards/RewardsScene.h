#pragma once

#include "app/MainScene.h"

namespace pelmora {

/// The ways to earn coins. It comes straight after the canvas, because every launcher refers to "ShopPanel".
void BuildRewards(MainScene& scene);

void BuildShop(MainScene& scene);
void BuildAttendance(MainScene& scene);
/// What the local ad provider shows in place of ads.
void BuildAdCards(MainScene& scene);

} // namespace pelmora
