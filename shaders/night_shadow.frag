#version 120
// Soft contact shadows where bodies meet what holds them up: an oval lying along the surface,
// reaching a little above its edge and further down its face, fading with the body's height.
// Drawn only over the rectangles the stage fills; their texture coordinates are canvas
// fractions.

uniform vec4 contacts[16];
uniform float contact_count;
uniform vec2 view_size;

void main() {
    vec2 p = gl_TexCoord[0].xy * view_size;
    float light = 1.0;
    for (int i = 0; i < 16; ++i) {
        if (float(i) >= contact_count) break;
        vec4 c = contacts[i];
        vec2 centre = c.xy * view_size;
        float r = max(c.z, 1.0);
        float nx = (p.x - centre.x) / (r * 1.15);
        float ny = (p.y - centre.y) / (p.y > centre.y ? 8.5 : 3.6);
        float shade = c.w * 1.55 * exp(-(nx * nx + ny * ny) * 1.2);
        light *= 1.0 - clamp(shade, 0.0, 0.9);
    }
    gl_FragColor = vec4(0.02, 0.05, 0.07, 1.0 - light);
}
