// A puff of a mushroom cloud, lit by the Sun, from within and by the fire at its foot; or, with FIRE, of the fireball
// at its foot. Premultiplied.
#pragma keywords FIRE
#include "lib/lighting.glsl"
#include "lib/noise.glsl"

uniform float _Glow;
uniform float _BaseGlow; // Of the fire on the ground, which lights the column's foot and the dust ring from below.

in vec2 v_Disc;
in vec2 v_Billow;
in vec4 v_Color;
in vec3 v_Sun;
in vec4 v_Light;

void main() {
    float ball = saturate(1.0 - dot(v_Disc, v_Disc));
    vec4 noise = Noise(v_Billow) - 0.5;
    float cover = smoothstep(0.0, 0.55, ball * (1.0 + 2.2 * noise.r + noise.g) - 0.08) * v_Color.a;
#ifdef FIRE
    float heat = saturate(ball * (0.8 + 1.6 * noise.b));
    o_Color = vec4(v_Color.rgb * _Glow * (1.0 + 5.0 * heat * heat), 0.6) * cover;
#else
    cover = saturate(cover * 1.35);
    vec3 normal = normalize(vec3(v_Disc + 2.0 * noise.rg + 1.2 * noise.ba, 0.15 + 0.6 * ball));
    float lit = saturate(0.36 + 0.55 * dot(normal, v_Sun) + 0.3 * v_Light.y);
    vec3 light = u_SunColor * v_Light.x * (1.2 * lit * lit + 0.05) + (2.0 * u_Ambient + 0.04) * (0.3 + ball);

    // The fire shows in the folds between the billows, and longest at the heart.
    float heat = saturate(sqrt(_Glow) * (0.3 + 0.55 * v_Light.z + 0.25 * ball - 1.5 * noise.r + 0.7 * noise.b));
    // The burning ground lights the undersides near the foot, most where the puff is thin, and glows through it.
    float foot = _BaseGlow * smoothstep(0.35, 1.0, v_Light.w);
    vec3 fire = vec3(1.0, 0.38, 0.1) * foot * (1.4 - 0.8 * saturate(normal.y + 0.5) + 0.6 * noise.b);
    o_Color = vec4(v_Color.rgb * v_Color.rgb * (light + 6.0 * fire) * (1.0 - _Glow) + Incandescence(heat) + 0.35 * fire,
                   1.0) * cover;
#endif
}
