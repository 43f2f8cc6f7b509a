#version 120
// The atmosphere: two slow, wide swells of mist that breathe low in the sky over the far
// treeline, worked out at the corners of its cells (they are far wider than a cell).

uniform vec3 mood_tint;
uniform float scene_time;

varying float haze;

void main() {
    vec2 uv = (gl_TextureMatrix[0] * gl_MultiTexCoord0).xy;
    float low = smoothstep(0.28, 0.78, uv.y) * (1.0 - smoothstep(0.78, 1.0, uv.y));
    float swell = 0.5 + 0.5 * sin(uv.x * 5.3 + scene_time * 0.045) * sin(uv.x * 2.1 - scene_time * 0.031 + 1.7);
    haze = low * swell;
    gl_TexCoord[0] = vec4(uv, 0.0, 1.0);
    gl_FrontColor = vec4(gl_Color.rgb * mood_tint, gl_Color.a);
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
