// The sea under a hurricane: stirred up cold water near the centre, and everywhere a slow return to the temperature it
// had before. One invocation a texel of an equirectangular map, 180 W at the left and the south pole at the bottom.
layout(local_size_x = 8, local_size_y = 8) in;
layout(r32f, binding = 0) uniform image2D SST;
uniform sampler2D BaselineSST;
uniform vec2 CenterLatLon;  // Degrees.
uniform float RadiusDeg;    // Of the cooled patch.
uniform float CoolStrength; // Degrees a simulated second at the centre.
uniform float Recovery;     // Share of the way back a simulated second.
uniform float DeltaTime;    // Simulated seconds.

vec3 Direction(vec2 latLon) {
    vec2 angles = radians(latLon);
    return vec3(cos(angles.x) * cos(angles.y), sin(angles.x), cos(angles.x) * sin(angles.y));
}

void main() {
    ivec2 size = imageSize(SST);
    ivec2 texel = ivec2(gl_GlobalInvocationID.xy);
    if (texel.x >= size.x || texel.y >= size.y) return;

    vec2 uv = (vec2(texel) + 0.5) / vec2(size);
    vec3 here = Direction(vec2(uv.y * 180.0 - 90.0, uv.x * 360.0 - 180.0));
    float away = degrees(acos(clamp(dot(here, Direction(CenterLatLon)), -1.0, 1.0))) / max(RadiusDeg, 1e-4);
    float weight = exp(-2.0 * away * away); // Gentle at the edge of the patch, a seventh of the centre's at its radius.

    ivec2 source = ivec2(uv * vec2(textureSize(BaselineSST, 0)));
    float baseline = texelFetch(BaselineSST, source, 0).r;
    float now = imageLoad(SST, texel).r;
    now += (baseline - now) * min(Recovery * DeltaTime, 1.0);
    now -= CoolStrength * DeltaTime * weight;
    imageStore(SST, texel, vec4(now, 0.0, 0.0, 1.0));
}
