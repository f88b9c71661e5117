out vec3 v_Direction; // Where on the globe this belongs, however far the mesh has been pulled.
out vec3 v_ToEye;
out vec3 v_Normal;
out vec2 v_Uv;
out vec2 v_Damage; // The crater weight, and the glow of tidal stress.

void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    vec2 angles = (a_Uv - 0.5) * vec2(2.0 * PI, PI);
    v_Direction = vec3(cos(angles.x) * cos(angles.y), sin(angles.y), sin(angles.x) * cos(angles.y));
    v_ToEye = u_CameraPosition - world.xyz;
    v_Normal = NormalToWorld(a_Normal);
    v_Uv = a_Uv;
    v_Damage = vec2(a_Extra.x, a_Color.r);
    gl_Position = u_ViewProjection * world;
}
