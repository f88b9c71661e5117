// Loops of glowing gas, brightest along their middles, with knots that stream along each loop.
#include "lib/noise.glsl"

uniform vec4 _Color;
uniform float _Brightness;

in vec2 v_Uv;
in vec4 v_Extra;

void main() {
    float across = 1.0 - abs(2.0 * v_Uv.y - 1.0);
    float core = across * across * (3.0 - 2.0 * across);
    float ends = smoothstep(0.0, 0.12, v_Uv.x) * smoothstep(1.0, 0.88, v_Uv.x);
    float knots = textureLod(u_Noise, vec2(3.0 * v_Uv.x - 0.08 * u_Time + v_Extra.x, 0.37 * v_Extra.x), 0.0).r;
    // A flare a hundred times the calm brightness looks some seven times as bright.
    float light = core * ends * (0.45 + 1.1 * knots * knots) * log2(1.0 + max(_Brightness, 0.0));
    o_Color = vec4(_Color.rgb * light + vec3(0.25, 0.2, 0.14) * core * core * light, 1.0);
}
