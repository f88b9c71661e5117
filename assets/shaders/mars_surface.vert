out vec3 v_Direction;
out vec3 v_Downhill; // In the planet's frame, as long as the ground is steep.
out vec2 v_Uv;
flat out vec3 v_Sun;

void main() {
    v_Direction = normalize(a_Position);
    v_Downhill = a_Normal / max(dot(a_Normal, v_Direction), 0.2) - v_Direction;
    v_Uv = a_Uv;
    v_Sun = normalize(mat3(u_InverseModel) * u_SunDirection);
    gl_Position = u_ViewProjection * (u_Model * vec4(a_Position, 1.0));
}
