uniform float _Radius;

out vec2 v_Uv;
out float v_Facing;

void main() {
    vec3 center = u_Model[3].xyz;
    vec3 world = center + _Radius * (normalize(u_Model[0].xyz) * a_Position.x + normalize(u_Model[1].xyz) * a_Position.y);
    v_Uv = a_Position.xy;
    v_Facing = dot(normalize(u_Model[2].xyz), normalize(u_CameraPosition - center));
    gl_Position = u_ViewProjection * vec4(world, 1.0);
}
