#pragma default _Color 1 1 1 1
#pragma default _QOR_DetailTiling 1
#include "lib/air.glsl"
#include "lib/noise.glsl"
#include "lib/cyclone.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;
uniform float _Thinning;
uniform float _QOR_DetailTiling;
uniform float _VantorWindTime;
uniform sampler2D _LavaMask; // The ground's, by the same map: black while nothing flows.

in vec3 v_WorldPosition;
in vec3 v_LocalPosition;
in vec2 v_Uv;

// The place on the globe of the cloud that the wind has blown here, so that its detail travels with it.
vec3 Upwind(vec3 direction) {
    float turn = 2.0 * PI * _MainTex_ST.z;
    vec2 by = vec2(cos(turn), sin(turn));
    return vec3(direction.x * by.x - direction.z * by.y, direction.y, direction.x * by.y + direction.z * by.x);
}

void main() {
    vec3 direction = normalize(v_LocalPosition);
    vec3 up = normalize(mat3(u_Model) * direction);
    vec3 east = normalize(cross(up, u_Model[1].xyz) + 1e-6);
    vec2 sunward = SunwardUv(east, cross(east, up), length(direction.xz));

    // Billows finer than the map, which only show from near by.
    // They churn slowly on the wind's clock.
    vec2 churn = _VantorWindTime * vec2(0.0011, 0.0007);
    vec4 detail = Noise(GlobeToPlane(Upwind(direction)) * 19.0 * _QOR_DetailTiling + churn) - 0.5;
    vec2 uv = v_Uv * _MainTex_ST.xy + _MainTex_ST.zw + detail.ba * vec2(0.0006, 0.0012);
    float cover = texture(_MainTex, uv, -0.4).r;
    float towardsSun = texture(_MainTex, uv + 0.003 * sunward, -0.4).r;
    float slope = cover - towardsSun;
    cover += (detail.a + 0.7 * detail.b + 0.4 * detail.g) * 1.05 * cover * (1.06 - cover);
    cover = WithCyclones(direction, cover);

    // A slanting view passes through more cloud, until the layer melts into the haze of the limb.
    float facing = saturate(dot(up, normalize(u_CameraPosition - v_WorldPosition)));
    float opacity = CloudOpacity(cover, _Thinning);
    opacity += opacity * (1.0 - opacity) * (1.0 - facing) * 0.8;
    opacity *= _Color.a * smoothstep(0.03, 0.2, facing) * OverLava(textureLod(_LavaMask, v_Uv, 0.0).r);

    float sunHeight = dot(up, u_SunDirection);
    float lit = saturate(0.86 * sunHeight + 0.11) * (0.55 + 0.65 * cover * cover);
    lit = max(lit + slope * (0.12 + 0.65 * sqrt(lit)), 0.35 * lit);
    vec3 light = SunThroughAir(sunHeight + 0.04) * lit + 0.55 * SkyLight(sunHeight);
    o_Color = vec4(light * _Color.rgb, 1.0) * opacity;
}
