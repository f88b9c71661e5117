out vec3 v_WorldPosition;
out vec3 v_LocalPosition;
out vec3 v_Normal;
out vec4 v_Tangent;
out vec2 v_Uv;
out vec4 v_Color;
out vec4 v_Extra;

// The share of its distance by which a draw comes nearer the eye than it is (farther, below 0), so that of two surfaces
// pressed into one another the nearer-pulled one wins in every pixel rather than in stripes.
uniform float _DepthPull;

void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    v_WorldPosition = world.xyz;
    v_LocalPosition = a_Position;
    v_Normal = NormalToWorld(a_Normal);
    v_Tangent = vec4(normalize(mat3(u_Model) * a_Tangent.xyz), a_Tangent.w);
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_Extra = a_Extra;
    gl_Position = u_ViewProjection * world;
    gl_Position.z *= 1.0 + _DepthPull; // The depth runs as the inverse of the distance.
}
