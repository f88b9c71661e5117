// A soft disc over a hurricane's eye, round a point in the world.
#pragma default _Color 1 0 0 0.9
uniform vec4 _Color;
uniform vec3 _CenterWS;
uniform float _Radius;
uniform float _Falloff; // The share of the radius over which the edge fades.

in vec3 v_WorldPosition;

void main() {
    float away = distance(v_WorldPosition, _CenterWS) / max(_Radius, 1e-4);
    float disc = 1.0 - smoothstep(1.0 - max(_Falloff, 1e-3), 1.0, away);
    o_Color = vec4(_Color.rgb, 1.0) * _Color.a * disc;
}
