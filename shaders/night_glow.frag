#version 120
// A light pool: brightest in the middle, falling softly to nothing at the quad's edge. The
// frog's aura is moonlight (its colour, strength and how much the clouds let through); the
// others keep their own warm colours.

uniform vec3 moon_color;
uniform float moon_energy;
uniform float moon_visibility;

varying vec2 corner;
varying vec3 tone;
varying float strength;
varying float moonlit;

void main() {
    float r2 = dot(corner, corner);
    float fall = max(0.0, 1.0 - r2);
    fall = fall * fall * (0.35 + 0.65 * exp(-r2 * 6.0));
    vec3 colour = mix(tone, moon_color, moonlit);
    float amount = mix(0.3, 0.13 * moon_energy * (0.45 + 0.55 * moon_visibility), moonlit);
    gl_FragColor = vec4(colour, clamp(fall * strength * amount, 0.0, 1.0));
}
