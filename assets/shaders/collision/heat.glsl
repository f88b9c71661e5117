// What the planet collision adds to a planet's light: a spot of heat round the point of contact, and the glow of a
// shell that heats from its base brightness (3) to its peak (50).
#include "lib/lighting.glsl"

uniform vec4 _ImpactPoint;   // The contact's direction in the body's own space.
uniform float _ImpactRadius; // 0 while nothing burns; up to about 6.
uniform float _Brightness;   // 3 is cool; 50 is white hot.

// 0..1 at a point of the body's own unit sphere.
float ContactHeat(vec3 localDirection) {
    if (_ImpactRadius <= 0.0) return 0.0;
    float along = dot(normalize(localDirection), normalize(_ImpactPoint.xyz + vec3(1e-6)));
    return saturate(_ImpactRadius / 6.0) * smoothstep(1.0 - 0.12 * _ImpactRadius, 1.0, along);
}

float ShellHeat() {
    return saturate((_Brightness - 3.0) / 47.0);
}
