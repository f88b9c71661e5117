out vec2 v_Pixel;
out vec2 v_Uv;
out vec4 v_Color;
out vec4 v_Extra;
out vec4 v_Tangent;

void main() {
    v_Pixel = a_Position.xy;
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_Extra = a_Extra;
    v_Tangent = a_Tangent;
    gl_Position = vec4(a_Position.xy / u_ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
