#include "lib/ejecta.glsl"

uniform vec4 _Cloud; // The middle of the cap and its radius, in the world.
uniform vec4 _Base;  // Ground zero and how far the glow of the fire there reaches, in the world.

out vec2 v_Disc;
out vec2 v_Billow;
out vec4 v_Color;
out vec3 v_Sun;   // In the puff's own frame.
out vec4 v_Light; // The daylight, how far the cloud as a whole faces the Sun here, the nearness to its hot heart and
                  // to the fire at its foot.

void main() {
    v_Disc = a_Uv * 2.0 - 1.0;
    v_Billow = v_Disc * 0.09 + a_Extra.y * vec2(0.37, 0.91) + u_Time * 0.004;
    v_Color = a_Color;
    v_Sun = u_SunDirection * mat3(a_Tangent.xyz, cross(a_Normal, a_Tangent.xyz) * a_Tangent.w, a_Normal);

    vec3 fromHeart = (a_Position - _Cloud.xyz) / max(_Cloud.w, 1e-3);
    float foot = saturate(1.0 - length(a_Position - _Base.xyz) / max(_Base.w, 1e-3));
    v_Light = vec4(Daylight(a_Position), dot(fromHeart, u_SunDirection), saturate(1.15 - length(fromHeart)), foot);

    // Slid toward the eye, so that neither the ground nor a mountain cuts it off.
    vec3 toEye = u_CameraPosition - a_Position;
    vec3 position = a_Position + toEye * min(0.5 * a_Extra.z / length(toEye) + 0.004, 0.5);
    gl_Position = u_ViewProjection * vec4(position, 1.0);
}
