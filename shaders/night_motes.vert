#version 120
// Seven motes of pollen drifting in the moonlight among the middle trees. Every quad of the
// glow mesh starts as the whole canvas; its vertex colour's red channel is its index, and this
// stage moves its corners round the mote it stands for.

uniform vec2 view_size;
uniform float sky_time;
uniform vec2 visual_focus;
uniform float tree_wind;
uniform vec4 tree_rect;
uniform float canvas_scale;

varying vec2 corner;
varying vec2 mote_uv;
varying float bright;

float hash(float n) { return fract(sin(n * 91.345) * 47453.5453); }

void main() {
    float i = floor(gl_Color.r * 255.0 + 0.5);
    float speed = 0.012 + 0.01 * hash(i + 1.0);
    float life = fract(sky_time * speed + hash(i + 2.0));
    float x = tree_rect.x + tree_rect.z * (0.08 + 0.84 * hash(i + 3.0));
    float y = view_size.y * (0.42 + 0.36 * hash(i + 4.0)) - life * 90.0;
    x += 14.0 * sin(sky_time * (0.3 + 0.2 * hash(i + 5.0)) + i) + tree_wind * tree_rect.z * sin(sky_time * 0.9 + i);
    vec2 centre = vec2(x, y) - visual_focus * vec2(22.0, 7.0);
    float radius = 9.0 + 6.0 * hash(i + 6.0);
    corner = gl_MultiTexCoord0.xy;
    vec2 at = centre + corner * radius;
    mote_uv = at;
    bright = sin(3.14159 * life) * (0.5 + 0.5 * hash(i + 7.0));
    gl_Position = gl_ModelViewProjectionMatrix * vec4(at * canvas_scale, 0.0, 1.0);
    gl_TexCoord[0] = gl_MultiTexCoord0;
    gl_FrontColor = gl_Color;
}
