out vec3 v_WorldPosition;
out vec2 v_Uv;

// World units by which the quad is drawn nearer the eye, at the same size on the screen: what stands in front of its
// centre by less than that no longer cuts it.
uniform float _NearerBy;

void main() {
    vec2 corner = a_Position.xy * vec2(length(u_Model[0].xyz), length(u_Model[1].xyz));
    vec3 centre = u_Model[3].xyz;
    v_WorldPosition = centre + u_CameraRight * corner.x + u_CameraUp * corner.y;
    v_Uv = a_Uv;
    vec3 toEye = u_CameraPosition - centre;
    float distance = max(length(toEye), 1e-6);
    float share = min(_NearerBy, 0.9 * distance) / distance;
    vec3 drawn = centre + toEye * share + (v_WorldPosition - centre) * (1.0 - share);
    gl_Position = u_ViewProjection * vec4(drawn, 1.0);
}
