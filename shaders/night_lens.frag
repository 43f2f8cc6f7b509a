#version 120
// The lens over the finished picture: a colour grade that tints the shadows and the highlights
// by the mood, a bloom that lets bright things spill a soft light (read from a coarse level of
// the copied screen), and a vignette that darkens the corners.

uniform sampler2D screen_copy;
uniform vec3 shadow_tint;
uniform vec3 highlight_tint;
uniform float grade_strength;
uniform float bloom_strength;
uniform float vignette_strength;
uniform float filter_style;
uniform vec2 view_size;
uniform vec2 window_size;

void main() {
    vec2 at = gl_FragCoord.xy / window_size;
    vec3 colour = texture2D(screen_copy, at).rgb;
    float luma = dot(colour, vec3(0.299, 0.587, 0.114));
    vec3 tint = mix(shadow_tint, highlight_tint, smoothstep(0.06, 0.72, luma));
    colour = mix(colour, colour * tint, clamp(grade_strength * 2.2, 0.0, 1.0));
    vec3 soft = texture2D(screen_copy, at, 4.0).rgb;
    vec3 bright = max(soft - vec3(0.6), vec3(0.0));
    colour += bright * bloom_strength;
    vec2 centred = (gl_TexCoord[0].xy - 0.5) * vec2(view_size.x / view_size.y, 1.0) * 0.9;
    float vignette = smoothstep(0.35, 0.95, length(centred));
    colour *= 1.0 - vignette * vignette_strength * 1.8;
    if (filter_style > 0.5) {
        // A cooler, quieter look, for moments that ask for one.
        colour = mix(vec3(dot(colour, vec3(0.3, 0.59, 0.11))), colour, 0.7) * vec3(0.94, 0.98, 1.04);
    }
    gl_FragColor = vec4(clamp(colour, 0.0, 1.0), 1.0);
}
