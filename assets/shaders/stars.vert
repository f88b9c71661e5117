out vec2 v_Corner;
out vec3 v_Light;

void main() {
    v_Corner = a_Uv;
    v_Light = a_Color.rgb;
    float pixels = a_Color.a * max(u_ScreenSize.y / 900.0, 1.0);
    gl_Position = AtInfinity(mat3(u_Model) * a_Position);
    gl_Position.xy += a_Uv * (2.0 * pixels * gl_Position.w) / u_ScreenSize;
}
