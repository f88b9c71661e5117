// One hurricane on a shell round a planet: a clear eye, a bright eyewall and spiral arms that wind in toward it,
// turning counter-clockwise in the north and clockwise in the south, lit by the Sun. Angles are in degrees.
#include "lib/noise.glsl"

uniform float _CenterLat;
uniform float _CenterLon;
uniform float _RadiusDeg;
uniform float _SwirlFreq;  // Arms times two.
uniform float _SwirlTight; // How tightly they wind.
uniform float _SwirlAmp;   // How far the arms stand out from the overcast.
uniform float _SpinSign;   // +1 north, -1 south.
uniform float _WindX;
uniform float _WindY;
uniform float _WindSpeed;
uniform float _TimeParam; // Seconds.
uniform float _SunDirX;   // The way the sunlight travels.
uniform float _SunDirY;
uniform float _SunDirZ;

in vec3 v_LocalPosition;

vec3 Direction(float latitude, float longitude) {
    float lat = radians(latitude), lon = radians(longitude);
    return vec3(cos(lat) * cos(lon), sin(lat), cos(lat) * sin(lon));
}

void main() {
    vec3 direction = normalize(v_LocalPosition);
    vec3 centre = Direction(_CenterLat, _CenterLon);
    float u = degrees(acos(clamp(dot(direction, centre), -1.0, 1.0))) / max(_RadiusDeg, 1e-3);
    if (u > 1.2) discard;

    vec3 east = normalize(cross(vec3(0.0, 1.0, 0.0), centre) + vec3(0.0, 0.0, 1e-5));
    vec3 north = cross(centre, east);
    vec2 across = vec2(dot(direction, east), dot(direction, north));
    float around = _SpinSign * atan(across.y, across.x);
    float arms = max(floor(_SwirlFreq * 0.5 + 0.5), 1.0);
    float swirl = arms * (around + _SwirlTight * log(max(u, 0.02))) - _TimeParam * 0.4;
    float bands = smoothstep(0.2, 1.0, 0.5 + 0.5 * cos(swirl));

    vec2 drift = vec2(_WindX, _WindY) * _WindSpeed * _TimeParam;
    float grain = Noise(across * 6.0 / max(radians(_RadiusDeg), 1e-3) * 0.05 + drift).r;
    float overcast = 1.0 - smoothstep(0.15, 0.6, u);
    float cloud = mix(overcast, max(overcast, bands * (1.0 - u)), clamp(_SwirlAmp, 0.0, 1.0));
    cloud *= 0.75 + 0.5 * grain;
    float eye = smoothstep(0.05, 0.11, u);
    float wall = 1.0 - smoothstep(0.11, 0.22, u);
    float alpha = clamp((cloud + 0.35 * wall) * eye * (1.0 - smoothstep(0.85, 1.2, u)), 0.0, 1.0);

    vec3 toSun = -normalize(vec3(_SunDirX, _SunDirY, _SunDirZ) + vec3(0.0, 1e-6, 0.0));
    vec3 up = normalize(mat3(u_Model) * direction);
    float lit = 0.12 + 0.88 * clamp(dot(up, toSun), 0.0, 1.0);
    o_Color = vec4(vec3(lit), 1.0) * alpha;
}
