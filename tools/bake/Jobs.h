#pragma once

#include "Output.h"
#include "Sources.h"

// The jobs of a bake. None depends on another's files, so they all run at once.
namespace pelmora::bake {

void BakeEarth(const Sources& sources, Output& output);
void BakeNightLights(const Sources& sources, Output& output);
void BakeMars(const Sources& sources, Output& output);
void BakeMarsRelief(const Sources& sources, Output& output);
void BakeMoon(const Sources& sources, Output& output);
void BakePlanets(const Sources& sources, Output& output);
void BakeNoise(const Sources& sources, Output& output);
void BakeStars(const Sources& sources, Output& output);
void BakeCities(const Sources& sources, Output& output);
void BakeFonts(const Sources& sources, Output& output);
void BakeSoundEffects(const Sources& sources, Output& output);
void BakeMusic(const Sources& sources, Output& output);

} // namespace pelmora::bake
