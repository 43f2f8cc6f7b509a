#version 120
// The lens over the finished picture is laid on by multiplying: this stage works out, at each
// corner of a grid over the screen, how much each colour is kept there; the fragments only
// pass it on. The grade pulls the picture toward the mood's tints (the highlight tint, and the
// shadow tint that the night's darks sink into), a picture with more bloom reads a little
// airier, and the vignette darkens toward the corners. The grid's texture coordinates are
// canvas fractions. (The bloom itself is light added round the bright things afterwards.)

uniform vec3 shadow_tint;
uniform vec3 highlight_tint;
uniform float grade_strength;
uniform float bloom_strength;
uniform float vignette_strength;
uniform float filter_style;
uniform vec2 view_size;

void main() {
    vec2 uv = gl_MultiTexCoord0.xy;
    vec2 centred = uv - 0.5;
    centred.x *= view_size.x / view_size.y;
    float edge = clamp(dot(centred, centred) * 2.2 - 0.22, 0.0, 1.0);
    float vignette = 1.0 - edge * vignette_strength * 1.6;
    float g = grade_strength;
    vec3 keep = mix(vec3(1.0), highlight_tint, g * 2.2) * mix(vec3(1.0), shadow_tint, g * 1.4);
    keep *= 1.0 + 0.08 * bloom_strength;
    // A cooler, quieter look, for moments that ask for one.
    if (filter_style > 0.5) keep *= vec3(0.9, 0.96, 1.04);
    gl_FrontColor = vec4(keep * vignette, 1.0);
    gl_TexCoord[0] = gl_MultiTexCoord0;
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
