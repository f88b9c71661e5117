uniform float _Height;
out vec2 v_Uv;
out vec4 v_Extra;
out vec3 v_Up;

// The foot lies on the ground; the top rises by the curtain's height, which ripples along the oval.
void main() {
    float ripple = 0.65 + 0.35 * sin(a_Uv.x * 90.0 + a_Extra.x + u_Time * 0.7);
    vec3 point = a_Position * (1.0 + 0.004 + _Height * a_Uv.y * ripple);
    v_Uv = a_Uv;
    v_Extra = a_Extra;
    v_Up = normalize(mat3(u_Model) * a_Position);
    gl_Position = u_ViewProjection * (u_Model * vec4(point, 1.0));
}
