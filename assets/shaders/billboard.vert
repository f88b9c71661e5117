out vec3 v_WorldPosition;
out vec2 v_Uv;

void main() {
    vec2 corner = a_Position.xy * vec2(length(u_Model[0].xyz), length(u_Model[1].xyz));
    v_WorldPosition = u_Model[3].xyz + u_CameraRight * corner.x + u_CameraUp * corner.y;
    v_Uv = a_Uv;
    gl_Position = u_ViewProjection * vec4(v_WorldPosition, 1.0);
}
