// The light on a matt surface with that unit normal in the world.
vec3 Sunlight(vec3 normal) {
    return u_SunColor * max(dot(normal, u_SunDirection), 0.0) + u_Ambient;
}

// What glows at a heat of 0 (cold, black) through dull red and orange to 1 (yellow-white, and blooming).
vec3 Incandescence(float heat) {
    float squared = heat * heat;
    return squared * vec3(5.0, 0.25 + 1.9 * squared, 0.02 + 0.45 * squared * squared);
}
