#version 120
// A plane of trees sways in a slow wind: the crowns more than the trunks. Worked out at the
// corners of the plane's small cells (the sway is slow along the plane, so it is smooth across
// a cell), which leaves the fragments a single read.

uniform float wind_strength;
uniform float wind_phase;
uniform float scene_time;

void main() {
    vec2 uv = (gl_TextureMatrix[0] * gl_MultiTexCoord0).xy;
    float crown = (1.0 - uv.y) * (1.0 - uv.y);
    float sway = sin(scene_time * 0.9 + wind_phase + uv.x * 6.0) +
                 0.35 * sin(scene_time * 1.7 + wind_phase * 1.3 + uv.x * 11.0);
    uv.x += wind_strength * crown * sway;
    gl_TexCoord[0] = vec4(uv, 0.0, 1.0);
    gl_FrontColor = gl_Color;
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
