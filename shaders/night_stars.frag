#version 120
// The stars over the strip of sky: one chance of a star per cell of a fixed grid (so the same
// stars stay in place as the strip drifts with the focus), each twinkling at its own pace, a
// few larger ones with a soft glow, all fading out toward the treeline. Coordinates are the
// strip's own pixels (the quad's texture coordinates).

uniform float sky_time;

float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

void main() {
    vec2 at = gl_TexCoord[0].xy;
    const float CELL = 28.0;
    vec2 cell = floor(at / CELL);
    float chance = hash(cell);
    if (chance < 0.42) discard;
    // The star sits well inside its cell, so no star is cut by a cell edge.
    vec2 centre = (cell + 0.22 + 0.56 * vec2(hash(cell + 3.1), hash(cell + 7.7))) * CELL;
    float bright = hash(cell + 11.3);
    float big = step(0.93, bright);
    float d = length(at - centre);
    float core = 1.0 - smoothstep(0.6, 1.7 + big * 0.9, d);
    float halo = big * (1.0 - smoothstep(1.5, 6.0, d)) * 0.35;
    float twinkle = 0.62 + 0.38 * sin(sky_time * (0.7 + 2.3 * hash(cell + 5.9)) + 6.283 * chance);
    float fade = 1.0 - smoothstep(170.0, 370.0, at.y);
    float light = (core * (0.35 + 0.65 * bright) + halo) * twinkle * fade;
    vec3 tone = mix(vec3(0.78, 0.88, 1.0), vec3(1.0, 0.96, 0.84), hash(cell + 2.4));
    gl_FragColor = vec4(tone, clamp(light, 0.0, 1.0));
}
