// Single scattering in closed form: nearly all the air along a ray lies about its lowest point, so it is lit there.
#pragma default _ATM_PressureFactor 1
#pragma default _ATM_SurfaceTempC 15
uniform vec3 _Eye;
uniform float _Reach;
uniform float _ScaleHeight;
uniform vec3 _Color;
uniform vec2 _Density;    // Over the disc, and beyond the limb.
uniform vec2 _Brightness; // Likewise.
uniform float _ATM_PressureFactor; // Of today's surface pressure: there is that much more air on every ray.
uniform vec3 _Air; // The haze of heavy air, how much of a CO2-rich tint it takes, and how much taller it stands.
uniform float _ATM_SurfaceTempC;

in vec3 v_Point;
flat in vec3 v_Sun;

const float ZENITH_DEPTH = 0.12; // Optical, of the channel that scatters most.
const float HORIZON_AIR_MASS = 16.0;

// Heavy air, a CO2-rich air, a greenhouse and boiling seas fill the sky with a haze that scatters every colour alike:
// its optical depth straight up, and its colour. Today's air has none.
vec4 Haze(float heavy, float carbon, float celsius, vec3 gas) {
    float warm = smoothstep(22.0, 100.0, celsius) * (1.0 - smoothstep(900.0, 1400.0, celsius));
    float steam = smoothstep(96.0, 125.0, celsius) * (1.0 - smoothstep(700.0, 1300.0, celsius));
    float rich = 0.35 * carbon;
    // Heavy air already veils the ground; what the heat and the CO2 add to it shows more in its tint than in its depth,
    // or a greenhouse under ten times today's air would hide the planet.
    float depth = heavy + (rich + 0.45 * warm + 0.5 * steam) / (1.0 + 0.5 * heavy);
    vec3 pale = mix(vec3(1.0), gas / max(max(gas.r, gas.g), gas.b), 0.35);
    // Under many times today's air the blue is spent within the haze itself, which turns a pale cream.
    pale = mix(pale, vec3(1.0, 0.88, 0.68), 0.7 * smoothstep(0.7, 3.8, heavy));
    // Air thick with CO2 is a dusky ochre, as far as it, not the weight of the air, makes the haze.
    pale = mix(pale, vec3(0.92, 0.66, 0.4), 0.85 * rich / (rich + heavy + 0.001));
    vec3 colour = mix(pale, vec3(1.0, 0.74, 0.42), warm * (1.0 - 0.7 * steam));
    return vec4(mix(colour, vec3(0.93, 0.94, 0.96), 0.6 * steam), depth);
}

void main() {
    vec3 ray = normalize(v_Point - _Eye);
    vec3 nearest = _Eye + ray * max(-dot(_Eye, ray), 0.0);
    float miss = length(nearest);
    float steepness = sqrt(max(1.0 - miss * miss, 0.0));
    vec3 lowest = (nearest - ray * steepness) / max(miss, 1.0);
    // Warm air stands taller, cold air lies low.
    float swell = clamp((_ATM_SurfaceTempC + 273.15) / 288.0, 0.6, 1.7);
    float altitude = max(miss - 1.0, 0.0) / (_ScaleHeight * swell);
    float inside = smoothstep(_Reach, 1.0 + 0.75 * (_Reach - 1.0), miss);

    float limb = smoothstep(0.25, 0.0, steepness);
    float airMass = HORIZON_AIR_MASS / (1.0 + (HORIZON_AIR_MASS + 4.0) * steepness) * exp(-altitude) * inside;
    vec3 depth = _Color * (ZENITH_DEPTH * airMass * mix(_Density.x, 2.2 * _Density.y, limb) * _ATM_PressureFactor);
    vec3 scattered = 1.0 - exp(-depth);
    vec4 haze = Haze(_Air.x, _Air.y, _ATM_SurfaceTempC, _Color);
    // The haze lies higher than the gas, so that a thick sky shows as a tall, soft limb.
    float hazeMass =
        HORIZON_AIR_MASS / (1.0 + (HORIZON_AIR_MASS + 4.0) * steepness) * exp(-0.6 * altitude / _Air.z) * inside;
    float veil = 1.0 - exp(-haze.a * hazeMass * mix(1.0, 0.5, limb));

    // High air sees the Sun for longer, and through less of the air below.
    float sunHeight = dot(lowest, v_Sun) + 0.045 * min(altitude, 4.0);
    float sunAirMass = (0.35 + 0.65 * limb) / (max(sunHeight, 0.0) + 0.06) * exp(-1.3 * altitude);
    // The ozone takes its share of the green, or the dusk would pass through that colour.
    vec3 sunlight = u_SunColor * exp(-0.24 * sunAirMass * _Color * vec3(0.1, 1.1, 1.0)) * smoothstep(-0.16, 0.26, sunHeight);

    float facing = dot(ray, v_Sun);
    float forward = 0.03 / (1.02 - facing);
    float phase = 0.3 + 0.08 * facing * facing + limb * (0.3 + forward * 2.0);
    vec3 airglow = vec3(0.006, 0.014, 0.034);
    vec3 brightness = vec3(mix(_Brightness.x, _Brightness.y, limb));
    vec3 light = scattered * (sunlight * phase + airglow) * brightness;
    float hazePhase = 0.6 + 0.15 * facing + limb * forward;
    light = light * (1.0 - veil) + veil * haze.rgb * (sunlight * hazePhase + airglow) * brightness;
    float cover = scattered.g * mix(0.7, 1.0, limb);
    o_Color = vec4(light, 1.0 - (1.0 - cover) * (1.0 - veil));
}
