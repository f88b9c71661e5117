// The black hole's shadow: no light comes out of it, but for the ring of light that skims its edge.
in vec3 v_WorldPosition;
in vec3 v_Normal;

void main() {
    float facing = abs(dot(normalize(v_Normal), normalize(u_CameraPosition - v_WorldPosition)));
    float rim = pow(1.0 - facing, 7.0);
    o_Color = vec4(vec3(1.0, 0.78, 0.5) * 2.5 * rim, 1.0);
}
