out vec2 v_Offset; // From the Sun's centre, in its own radii.

const float RADIUS = 0.011; // In radians: over twice the truth, which would be a dot.
const float GLARE = 22.0;

void main() {
    v_Offset = a_Position.xy * GLARE;
    gl_Position = AtInfinity(mat3(u_Model) * vec3(v_Offset * RADIUS, -1.0));
}
