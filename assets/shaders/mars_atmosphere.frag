// The thin haze of Mars: butterscotch by day, with a pale blue top and a blue dusk. Premultiplied.
uniform float _Opacity; // 0.075 today.
uniform float _Thickness;

in vec3 v_Point;
flat in vec3 v_Eye;
flat in vec3 v_Sun;

void main() {
    vec3 ray = normalize(v_Point - v_Eye);
    vec3 nearest = v_Eye - ray * dot(v_Eye, ray);
    float miss = length(nearest);
    float steepness = sqrt(max(1.0 - miss * miss, 0.0));
    vec3 lowest = (nearest - ray * steepness) / max(miss, 1.0);
    float altitude = saturate((miss - 1.0) / _Thickness);

    float airMass = 0.6 / (steepness + 0.04) - 0.52;
    float cover = (1.0 - exp(-_Opacity * airMass * (1.0 - 0.6 * altitude))) * (1.0 - altitude * altitude);

    float sunHeight = dot(lowest, v_Sun);
    float blueness = max(0.8 * altitude + 0.2 * smoothstep(0.3, 0.0, steepness), 0.7 * smoothstep(0.2, -0.1, sunHeight));
    vec3 tint = mix(vec3(0.62, 0.38, 0.23), vec3(0.42, 0.55, 0.78), saturate(blueness));
    o_Color = vec4(tint * (u_SunColor * smoothstep(-0.25, 0.7, sunHeight) * 0.8 + 0.02), 1.0) * cover;
}
