#version 120
// The atmosphere behind everything: the painted night sky tinted by the mood (the vertex stage
// folds the tint into the colour) with its breathing haze.

uniform sampler2D texture;
uniform vec3 mood_tint;

varying float haze;

void main() {
    vec4 sky = texture2D(texture, gl_TexCoord[0].xy) * gl_Color;
    gl_FragColor = vec4(sky.rgb + vec3(0.035, 0.06, 0.07) * mood_tint * haze, sky.a);
}
