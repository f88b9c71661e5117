// The Sun as a collision target: white-hot in the middle and deep orange at its darkened limb, boiling in granules
// with dark lanes between them, a few sunspot groups in the belts either side of its equator, bright faculae near the
// limb, and a thin red rim of chromosphere. A contact makes it flare.
#include "collision/heat.glsl"
#include "lib/noise.glsl"

in vec3 v_WorldPosition;
in vec3 v_LocalPosition;
in vec3 v_Normal;

void main() {
    vec3 direction = normalize(v_LocalPosition);
    float t = u_Time;
    // The surface turns faster at the equator than near the poles, which smears the spots into their belts.
    float spin = 0.004 * t * (1.0 - 0.3 * direction.y * direction.y);
    vec3 turned = vec3(direction.x * cos(spin) - direction.z * sin(spin), direction.y,
                       direction.x * sin(spin) + direction.z * cos(spin));

    // Granules: bright cells of rising gas, each ringed by a dark lane where it sinks again; they live for minutes.
    vec4 fine = SphereNoise(normalize(turned + vec3(0.0, 0.0005 * t, 0.0)), 12.0);
    vec4 cells = SphereNoise(turned, 4.0);
    float lanes = smoothstep(0.01, 0.09, abs(fine.g - 0.5));
    float granules = (0.72 + 0.28 * lanes) * (0.9 + 0.4 * (fine.r - 0.5)) * (0.9 + 0.4 * (cells.b - 0.5));

    // Sunspots: dark umbrae in grey-brown penumbrae, in groups between about 8 and 35 degrees of latitude.
    float latitude = abs(turned.y);
    float belts = smoothstep(0.12, 0.2, latitude) * smoothstep(0.6, 0.45, latitude);
    float groups = SphereNoise(turned, 3.0).r + 0.05 * (fine.b - 0.5);
    float busy = smoothstep(0.55, 0.65, SphereNoise(turned, 0.7).g); // Spots come in groups, and most of the Sun has none.
    float penumbra = smoothstep(0.69, 0.71, groups) * belts * busy;
    float umbra = smoothstep(0.725, 0.735, groups) * belts * busy;

    // Limb darkening: toward the limb the eye sees higher, cooler and dimmer gas, down to about a third of the middle's
    // light in red and a tenth in blue near the edge (a linear law, as the Sun's). The picture's tone curve flattens
    // what is bright, so the law is taken to the third power: then the photograph, like one of the real Sun, shows the
    // limb at about half the middle's brightness and deep orange, and the middle white-hot without burning out.
    float mu = saturate(dot(normalize(v_Normal), normalize(u_CameraPosition - v_WorldPosition)));
    vec3 law = 1.0 - vec3(0.66, 0.76, 0.88) * (1.0 - mu);
    vec3 limb = law * law * law;
    vec3 hot = vec3(2.3, 1.5, 0.55);
    float faculae = smoothstep(0.58, 0.72, cells.a) * pow(1.0 - mu, 1.5) * (1.0 - penumbra);

    vec3 light = hot * limb * granules * (1.0 - 0.5 * penumbra) * (1.0 - 0.8 * umbra) * (1.0 + 0.6 * faculae);
    light += vec3(1.6, 0.25, 0.08) * pow(1.0 - mu, 24.0); // The chromosphere, seen edge-on at the very rim.
    o_Color = vec4(light + vec3(12.0, 8.0, 4.0) * ContactHeat(v_LocalPosition), 1.0);
}
