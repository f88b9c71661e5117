// Tropical cyclones drawn into a cloud layer: up to four, each a disc of spiral bands round a clear eye that turns
// counter-clockwise in the north and clockwise in the south. Directions are in the cloud sphere's own frame.
//   centres    xyz the storm's direction, w the cosine of the disc's edge
//   shapes     x the angular radius in radians, y +1 north or -1 south, z the spin in radians, w the visibility 0..1
//   variations x a turn of the pattern, y the eye's size, z the bands' width, w how tightly they wind
uniform int _Qel_CycloneCount;
uniform vec4 _Qel_CycloneCenters[4];
uniform vec4 _Qel_CycloneShapes[4];
uniform vec4 _Qel_CycloneVariations[4];

// The storm's cloud at a distance u from its centre (1 at its radius) and an angle round it, both as the storm
// turns: `swirl` follows a band inwards. Two broad arms wind out of the dense overcast round the eye and reach nearly
// to the edge, with clear air between them, so that the spiral reads from afar.
float CycloneBands(float u, float swirl, vec4 variation, vec2 grain) {
    float eye = 0.05 * variation.y;
    float wall = smoothstep(eye, eye + 0.035, u);
    float core = 1.0 - smoothstep(0.09, 0.26, u); // The dense overcast round the eye.
    float arm = 0.5 + 0.5 * cos(2.0 * swirl + 1.4 * (grain.x - 0.5));
    float bands = smoothstep(0.5 - 0.16 * variation.z, 0.9, arm);
    bands *= smoothstep(0.06, 0.18, u) * (1.0 - smoothstep(0.72, 1.0, u));
    float cloud = max(core, bands * (0.78 + 0.22 * (1.0 - u)));
    cloud *= 0.9 + 0.3 * (grain.y - 0.5) * (0.4 + u);
    // The eyewall stands brightest, just outside the eye.
    return wall * (cloud + 0.3 * (1.0 - smoothstep(eye + 0.03, eye + 0.12, u)));
}

// The cover with the storms in it. Round each storm the sinking air clears the sky a little, so its spiral stands out.
float WithCyclones(vec3 direction, float cover) {
    for (int i = 0; i < _Qel_CycloneCount; ++i) {
        vec4 centre = _Qel_CycloneCenters[i];
        float cosine = dot(direction, centre.xyz);
        if (cosine < centre.w) continue;
        vec4 shape = _Qel_CycloneShapes[i];
        vec4 variation = _Qel_CycloneVariations[i];

        vec3 east = normalize(cross(centre.xyz, vec3(0.0, 1.0, 0.0)) + vec3(1e-5, 0.0, 0.0));
        vec3 north = cross(east, centre.xyz);
        vec3 offset = direction - centre.xyz * cosine;
        float u = acos(clamp(cosine, -1.0, 1.0)) / max(shape.x, 1e-4);
        float around = shape.y * atan(dot(offset, north), dot(offset, east));
        float swirl = around + variation.w * log(max(u, 0.02)) - shape.z + variation.x;

        // Grain that turns with the storm.
        vec2 across = vec2(dot(offset, east), dot(offset, north)) / max(shape.x, 1e-4);
        float turn = shape.y * shape.z;
        vec2 turned = mat2(cos(turn), -sin(turn), sin(turn), cos(turn)) * across;
        vec2 grain = Noise(turned * 0.9 + variation.xy * 0.1).rg;
        float storm = CycloneBands(u, swirl, variation, grain) * shape.w;
        float edge = 1.0 - smoothstep(0.75, 1.12, u);
        cover = mix(cover * (1.0 - 0.8 * shape.w * edge), 1.0, saturate(1.15 * storm * edge));
    }
    return cover;
}
