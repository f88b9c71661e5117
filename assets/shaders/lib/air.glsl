// What the ground, the clouds and the air of the Earth share. `sunHeight` is the sine of the Sun's elevation.

// The night is lit as by a full moon and then some, so that the player can aim at it.
const vec3 NIGHT_LIGHT = vec3(0.030, 0.046, 0.085);

// Direct sunlight, which reddens and fails towards the terminator.
vec3 SunThroughAir(float sunHeight) {
    float airMass = 1.0 / (max(sunHeight, 0.0) + 0.06) - 0.94;
    return u_SunColor * exp2(airMass * vec3(-0.03, -0.09, -0.16)) * smoothstep(-0.04, 0.04, sunHeight);
}

// The light of the sky, through the twilight into the night.
vec3 SkyLight(float sunHeight) {
    return mix(NIGHT_LIGHT, vec3(0.055, 0.075, 0.115), smoothstep(-0.25, 0.15, sunHeight));
}

// The way to the Sun on the map, for each unit of its length along the ground.
vec2 SunwardUv(vec3 east, vec3 north, float cosLatitude) {
    return vec2(dot(east, u_SunDirection) / (2.0 * PI * max(cosLatitude, 0.15)), dot(north, u_SunDirection) / PI);
}

// What is left of a cloud over ground that the lava mask holds that hot: fresh lava burns the cover off, and it comes
// back as the lava crusts over and cools.
float OverLava(float lava) {
    return 1.0 - smoothstep(0.02, 0.12, lava);
}

// How much of the sky a reading of the cloud map hides.
float CloudOpacity(float cover, float thinning) {
    float left = saturate((cover - 0.02 - thinning) * 1.05);
    return left * (0.27 + 0.73 * left * left);
}
