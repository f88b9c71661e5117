// For patches that lie on a globe. Each vertex slides toward the eye, which keeps its place in the picture and lifts it
// clear of the mountains.
out vec3 v_LocalPosition;
out vec3 v_Normal;
out vec3 v_Tangent;
out vec2 v_Uv;

void main() {
    vec3 world = (u_Model * vec4(a_Position, 1.0)).xyz;
    v_LocalPosition = a_Position;
    v_Normal = NormalToWorld(a_Normal);
    v_Tangent = normalize(mat3(u_Model) * a_Tangent.xyz);
    v_Uv = a_Uv;
    gl_Position = u_ViewProjection * vec4(mix(world, u_CameraPosition, 0.015), 1.0);
}
