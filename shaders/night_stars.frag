#version 120
// One star: a soft point, a few of them larger with a faint halo, each twinkling at its own
// pace. Every star is a small quad; its texture coordinates are the corner (−1 … 1) and its
// vertex colour carries its brightness (r), twinkle speed (g), phase (b) and size class (a).

uniform float sky_time;

void main() {
    vec2 corner = gl_TexCoord[0].xy;
    float d2 = dot(corner, corner);
    float big = step(0.5, gl_Color.a);
    float core = max(0.0, 1.0 - d2 * mix(2.2, 9.0, big));
    float halo = big * max(0.0, 1.0 - d2) * 0.3;
    float twinkle = 0.62 + 0.38 * sin(sky_time * (0.7 + 2.3 * gl_Color.g) + 6.283 * gl_Color.b);
    float light = (core * core + halo) * gl_Color.r * twinkle;
    gl_FragColor = vec4(mix(vec3(0.8, 0.89, 1.0), vec3(1.0, 0.96, 0.85), gl_Color.b), clamp(light, 0.0, 1.0));
}
