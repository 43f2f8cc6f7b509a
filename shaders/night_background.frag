#version 120
// The atmosphere behind everything: the painted night sky, tinted by the mood, with a faint
// haze that breathes slowly over the far treeline.

uniform sampler2D texture;
uniform vec3 mood_tint;
uniform float scene_time;

void main() {
    vec2 uv = gl_TexCoord[0].xy;
    vec4 sky = texture2D(texture, uv) * gl_Color;
    vec3 colour = sky.rgb * mood_tint;
    // Two slow, wide swells of mist low in the sky, never more than a few percent.
    float low = smoothstep(0.28, 0.78, uv.y) * (1.0 - smoothstep(0.78, 1.0, uv.y));
    float swell = 0.5 + 0.5 * sin(uv.x * 5.3 + scene_time * 0.045) * sin(uv.x * 2.1 - scene_time * 0.031 + 1.7);
    colour += vec3(0.035, 0.06, 0.07) * low * swell * mood_tint;
    gl_FragColor = vec4(colour, sky.a);
}
