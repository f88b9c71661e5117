// A world of water: deep seas streaked by swell, bands of cloud torn by eddies, the Sun's glint and a thin blue limb.
#include "lib/lighting.glsl"
#include "lib/noise.glsl"

in vec3 v_LocalPosition;
in vec3 v_WorldPosition;
in vec3 v_Normal;

void main() {
    vec3 direction = normalize(v_LocalPosition);
    vec3 normal = normalize(v_Normal);
    vec3 toEye = normalize(u_CameraPosition - v_WorldPosition);
    vec4 swell = SphereNoise(direction, 0.9);
    vec4 basins = SphereNoise(direction, 0.22);
    vec4 eddies = SphereNoise(direction, 0.4);

    float sun = max(dot(normal, u_SunDirection), 0.0);
    float facing = saturate(dot(normal, toEye));
    float fresnel = 0.02 + 0.98 * pow(1.0 - facing, 5.0);

    vec3 deep = mix(vec3(0.004, 0.025, 0.08), vec3(0.01, 0.1, 0.17), saturate(basins.r * 2.2 - 0.7));
    vec3 wavy = normalize(normal + (swell.xyz - 0.5) * 0.3);
    float glint = pow(max(dot(wavy, normalize(u_SunDirection + toEye)), 0.0), 160.0) * 5.0 * sun;
    vec3 sea = deep * (u_SunColor * sun + u_Ambient) + u_SunColor * glint +
               vec3(0.3, 0.55, 1.0) * fresnel * (0.1 + 0.9 * sun);

    // The clouds stream along the latitudes, as on any fast world with a deep ocean.
    float band = 0.5 + 0.5 * sin(direction.y * 12.0 + (eddies.g - 0.5) * 10.0);
    float cloud = smoothstep(0.7, 0.9, band * 0.45 + eddies.b * 0.75 + (swell.a - 0.5) * 0.6) * 0.85;
    vec3 clouds = vec3(0.92, 0.95, 1.0) * (u_SunColor * (0.08 + 0.92 * sun) + u_Ambient);

    float limb = pow(1.0 - facing, 3.0) * (0.15 + 0.85 * saturate(dot(normal, u_SunDirection) + 0.35));
    o_Color = vec4(mix(sea, clouds, cloud) + vec3(0.12, 0.38, 1.0) * limb, 1.0);
}
