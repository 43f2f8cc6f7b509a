#version 120
// The frame of near leaves sways a little in the wind (leaves far from the middle of the frame
// hang freer and move more) and thins out round the frog so that it never hides it. Worked out
// at the corners of the frame's small cells; the fragments only read the picture.

uniform float wind_strength;
uniform float scene_time;
uniform vec2 focus_uv;
uniform vec2 view_size;
uniform float canvas_scale;

void main() {
    vec2 uv = (gl_TextureMatrix[0] * gl_MultiTexCoord0).xy;
    float reach = length(uv - 0.5) * 2.0;
    uv.x += wind_strength * reach * sin(scene_time * 0.8 + uv.y * 7.0);
    uv.y += wind_strength * 0.6 * reach * sin(scene_time * 0.63 + uv.x * 5.0 + 1.1);
    vec2 here = gl_Vertex.xy / canvas_scale;
    float near_frog = length(here - focus_uv * view_size);
    float clear = mix(0.3, 1.0, smoothstep(80.0, 230.0, near_frog));
    gl_TexCoord[0] = vec4(uv, 0.0, 1.0);
    gl_FrontColor = vec4(gl_Color.rgb, gl_Color.a * clear);
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
