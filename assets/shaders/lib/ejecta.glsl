// What the dust and the trails of an impact share.
uniform vec4 _Planet; // Its centre and the radius of its ground, in the world. Unset, all is in daylight.

// How much of the Sun reaches a point above the planet: high dust is still lit after sunset.
float Daylight(vec3 point) {
    if (_Planet.w <= 0.0) return 1.0;
    vec3 fromCenter = point - _Planet.xyz;
    float altitude = max(length(fromCenter) / _Planet.w - 1.0, 0.0);
    return smoothstep(-0.15, 0.2, dot(normalize(fromCenter), u_SunDirection) + sqrt(2.0 * altitude));
}

// 1 for a colour too bright to be reflected light: that is fire, and needs no Sun.
float Fieriness(vec3 color) {
    return smoothstep(0.95, 1.6, color.r);
}
