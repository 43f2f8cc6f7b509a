#version 120
// The moonlight's shafts (from the vertex stage), held back where the middle trees stand.

uniform sampler2D tree_mask;

varying vec2 mask_uv;
varying float shaft;

void main() {
    vec2 t = mask_uv;
    float inside = step(0.0, t.x) * step(t.x, 1.0) * step(0.0, t.y) * step(t.y, 1.0);
    float mask = texture2D(tree_mask, t).a * inside;
    gl_FragColor = vec4(gl_Color.rgb, clamp(shaft * (1.0 - 0.85 * mask) + gl_Color.a, 0.0, 1.0));
}
