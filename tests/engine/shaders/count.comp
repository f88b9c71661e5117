layout(local_size_x = 2, local_size_y = 2) in;
layout(r32f, binding = 1) writeonly uniform image2D _Target;
uniform vec4 _Steps[2];

void main() {
    ivec2 texel = ivec2(gl_GlobalInvocationID.xy);
    imageStore(_Target, texel, float(texel.x) * _Steps[0] + float(texel.y) * _Steps[1]);
}
