// Single scattering in closed form: nearly all the air along a ray lies about its lowest point, so it is lit there.
#pragma default _ATM_PressureFactor 1
uniform vec3 _Eye;
uniform float _ScaleHeight;
uniform vec3 _Color;
uniform vec2 _Density;    // Over the disc, and beyond the limb.
uniform vec2 _Brightness; // Likewise.
uniform float _ATM_PressureFactor; // Of today's surface pressure: there is that much more air on every ray.

in vec3 v_Point;
flat in vec3 v_Sun;

const float ZENITH_DEPTH = 0.12; // Optical, of the channel that scatters most.
const float HORIZON_AIR_MASS = 16.0;

void main() {
    vec3 ray = normalize(v_Point - _Eye);
    vec3 nearest = _Eye + ray * max(-dot(_Eye, ray), 0.0);
    float miss = length(nearest);
    float steepness = sqrt(max(1.0 - miss * miss, 0.0));
    vec3 lowest = (nearest - ray * steepness) / max(miss, 1.0);
    float altitude = max(miss - 1.0, 0.0) / _ScaleHeight;

    float limb = smoothstep(0.25, 0.0, steepness);
    float airMass = HORIZON_AIR_MASS / (1.0 + (HORIZON_AIR_MASS + 4.0) * steepness) * exp(-altitude);
    vec3 depth = _Color * (ZENITH_DEPTH * airMass * mix(_Density.x, 2.2 * _Density.y, limb) * _ATM_PressureFactor);
    vec3 scattered = 1.0 - exp(-depth);

    // High air sees the Sun for longer, and through less of the air below.
    float sunHeight = dot(lowest, v_Sun) + 0.045 * min(altitude, 4.0);
    float sunAirMass = (0.35 + 0.65 * limb) / (max(sunHeight, 0.0) + 0.06) * exp(-1.3 * altitude);
    // The ozone takes its share of the green, or the dusk would pass through that colour.
    vec3 sunlight = u_SunColor * exp(-0.24 * sunAirMass * _Color * vec3(0.1, 1.1, 1.0)) * smoothstep(-0.16, 0.26, sunHeight);

    float facing = dot(ray, v_Sun);
    float forward = 0.03 / (1.02 - facing);
    float phase = 0.3 + 0.08 * facing * facing + limb * (0.3 + forward * 2.0);
    vec3 airglow = vec3(0.006, 0.014, 0.034);
    vec3 light = scattered * (sunlight * phase + airglow) * mix(_Brightness.x, _Brightness.y, limb);
    o_Color = vec4(light, scattered.g * mix(0.7, 1.0, limb));
}
