// The baked noise is always at hand: four independent channels about 0.5, tiling once in a unit.
uniform sampler2D u_Noise;

vec4 Noise(vec2 point) {
    return texture(u_Noise, point);
}

// Seamless over a globe, for three look-ups. It tiles `scale` times in a radius.
vec4 SphereNoise(vec3 direction, float scale) {
    vec3 weights = direction * direction;
    weights *= weights;
    weights *= inversesqrt(dot(weights, weights));
    vec3 point = direction * scale;
    return 0.5 + (Noise(point.yz) - 0.5) * weights.x + (Noise(point.zx + 0.37) - 0.5) * weights.y +
           (Noise(point.xy + 0.71) - 0.5) * weights.z;
}

// Lays a globe out flat for a single look-up, with no seam and no pinch: each half as seen from the other's pole.
vec2 GlobeToPlane(vec3 direction) {
    return direction.xz / (1.0 + abs(direction.y)) + direction.y * vec2(0.13, 0.09);
}
