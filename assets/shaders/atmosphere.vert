uniform float _Reach;
out vec3 v_Point; // Like all that follows, in the planet's frame with the ground at radius 1.
flat out vec3 v_Sun;

void main() {
    v_Point = a_Position * _Reach;
    v_Sun = normalize(mat3(u_InverseModel) * u_SunDirection);
    gl_Position = u_ViewProjection * (u_Model * vec4(v_Point, 1.0));
}
