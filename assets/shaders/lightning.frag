in vec2 v_Uv;
in vec4 v_Color;
in vec4 v_Extra;

float Hash(float n) {
    return fract(sin(n) * 43758.5453);
}

// How far the channel strays sideways at height `y`: straight runs between random kinks.
float Channel(float y, float seed, float kinks) {
    float at = (y + 1.0) * 0.5 * kinks;
    float knot = floor(at);
    return mix(Hash(seed + knot), Hash(seed + knot + 1.0), at - knot) - 0.5;
}

float Stroke(float offset, float width) {
    return exp(-offset * offset / (width * width));
}

// A bolt seen from above through the cloud: a jagged channel with a fork, in the glow of the cloud it lights. It
// strikes again and again while the flash lasts.
void main() {
    vec2 p = v_Uv;
    float seed = floor(v_Extra.x + 0.5); // Whole, so that every pixel of the bolt reads the same.
    float along = smoothstep(1.0, 0.8, abs(p.y));
    float x = 0.4 * Channel(p.y, seed, 6.0) + 0.12 * Channel(p.y, seed + 17.0, 19.0);
    // At least a pixel and a half wide, or a small bolt would break up into dots.
    float width = max(0.03, 1.5 * fwidth(p.x));
    float bolt = Stroke(p.x - x, width) * along;

    float forkAt = 0.5 * Hash(seed + 3.0) - 0.1;
    float below = forkAt - p.y;
    float side = Hash(seed + 5.0) < 0.5 ? -1.0 : 1.0;
    float forkX = 0.4 * Channel(forkAt, seed, 6.0) + 0.12 * Channel(forkAt, seed + 17.0, 19.0) + side * 0.55 * below +
                  0.1 * Channel(p.y, seed + 29.0, 13.0);
    float fork = Stroke(p.x - forkX, 0.75 * width) * step(0.0, below) * smoothstep(0.75, 0.1, below) * along;

    // The cloud lit from within is a round glow that flares with each stroke, so that a bolt too small to follow
    // still reads as a flash.
    float distance = length(p * vec2(1.3, 1.0));
    float glow = exp(-4.5 * distance * distance) * smoothstep(1.0, 0.35, length(p));
    float strikes = 0.35 + 0.65 * step(0.45, fract(v_Extra.y * 9.0 + Hash(seed + 11.0)));
    vec3 light = v_Color.rgb * ((0.5 + 1.3 * strikes) * glow + strikes * (5.0 * bolt + 3.0 * fork));
    o_Color = vec4(light * v_Color.a, 1.0);
}
