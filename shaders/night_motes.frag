#version 120
// A mote: a tiny soft point with a faint halo, glimmering, dimmed where the crowns of the
// middle trees stand behind it.

uniform sampler2D tree_mask;
uniform vec4 tree_rect;
uniform float sky_time;

varying vec2 corner;
varying vec2 mote_uv;
varying float bright;

void main() {
    float r = length(corner);
    float dot_light = exp(-r * r * 38.0) + 0.25 * exp(-r * r * 5.0);
    vec2 t = (mote_uv - tree_rect.xy) / tree_rect.zw;
    float inside = step(0.0, t.x) * step(t.x, 1.0) * step(0.0, t.y) * step(t.y, 1.0);
    float mask = texture2D(tree_mask, t).a * inside;
    float glimmer = 0.75 + 0.25 * sin(sky_time * 2.3 + mote_uv.x * 0.05);
    float a = dot_light * bright * glimmer * (1.0 - 0.55 * mask) * step(r, 1.0);
    gl_FragColor = vec4(0.86, 0.96, 0.82, clamp(a * 0.7, 0.0, 1.0));
}
