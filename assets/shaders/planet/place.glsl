// What the planet's shader knows of the point under a pixel.
struct Place {
    vec3 direction; // In the planet's frame.
    vec3 up;        // In the world, as are the next two.
    vec3 east;
    vec3 north;
    float latitude; // In degrees from the equator, on either side.
    float height;   // In height-map values, as is the depth.
    float depth;    // Below the water's surface; negative on land.
    vec4 broad;     // Noise about 0, the size of countries (0 on a calm planet)...
    vec4 fine;      // ...and finer than the maps' texels.
};

struct Surface {
    vec3 albedo;
    vec3 normal;
    float gloss; // The share of it that mirrors the Sun.
};

const float TODAYS_SEA = 0.5585;

float Luma(vec3 color) {
    return dot(color, vec3(0.3, 0.55, 0.15));
}

// The game gives its colours in sRGB.
vec3 Linear(vec3 color) {
    return color * color;
}
