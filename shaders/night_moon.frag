#version 120
// The moon: its picture is the full disc (the middle 40 % of the picture) in its halo. By
// "moon_phase" it stays full (0), becomes a crescent lit on its right with the dark part in
// faint earthshine and a weaker halo (1), or turns to a blood moon, deep red with an ember
// halo (2).

uniform sampler2D texture;
uniform float moon_phase;

void main() {
    vec2 uv = gl_TexCoord[0].xy;
    vec4 moon = texture2D(texture, uv) * gl_Color;
    vec2 p = (uv - 0.5) / 0.2;  // disc units: the disc is |p| < 1
    float r = length(p);
    float disc = 1.0 - smoothstep(0.97, 1.02, r);
    vec3 colour = moon.rgb;
    float alpha = moon.a;
    if (moon_phase > 0.5 && moon_phase < 1.5) {
        // The shadow is a second disc sliding in from the left.
        float shade = 1.0 - smoothstep(0.95, 1.03, length(p - vec2(-0.46, -0.06)));
        float lit = disc * (1.0 - shade);
        vec3 earthshine = vec3(0.19, 0.25, 0.33);
        colour = mix(colour, earthshine, disc * shade * 0.86);
        float halo = 1.0 - disc;
        alpha = mix(alpha * 0.55, alpha, max(lit, disc * 0.92)) * mix(1.0, 0.62, halo);
    } else if (moon_phase > 1.5) {
        float luma = dot(colour, vec3(0.3, 0.55, 0.15));
        // Keeps the seas: the disc's light spread over the red, none of it clipped away.
        vec3 blood = vec3(0.96, 0.33, 0.25) * (0.2 + 0.85 * luma);
        vec3 ember = vec3(0.95, 0.32, 0.22);
        colour = mix(ember * luma * 1.25, blood, disc);
        alpha *= mix(0.9, 1.0, disc);
    }
    gl_FragColor = vec4(colour, alpha);
}
