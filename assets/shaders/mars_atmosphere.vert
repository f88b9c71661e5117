uniform float _Thickness; // Of the shell, in planet radii.

out vec3 v_Point; // Like all that follows, in the planet's frame with the ground at radius 1.
flat out vec3 v_Eye;
flat out vec3 v_Sun;

void main() {
    v_Point = a_Position * (1.0 + _Thickness);
    v_Eye = (u_InverseModel * vec4(u_CameraPosition, 1.0)).xyz * (1.0 + _Thickness);
    v_Sun = normalize(mat3(u_InverseModel) * u_SunDirection);
    gl_Position = u_ViewProjection * (u_Model * vec4(a_Position, 1.0));
}
