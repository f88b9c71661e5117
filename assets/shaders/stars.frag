in vec2 v_Corner;
in vec3 v_Light;

void main() {
    float disc = saturate(1.0 - dot(v_Corner, v_Corner));
    o_Color = vec4(v_Light, disc * disc * disc);
}
