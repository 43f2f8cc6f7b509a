#version 120
// The warm lights of the scene, one quad each: quads 0 … 3 the glowing mushrooms, 4 the door's
// lamp, 5 the frog's faint moonlit aura; the others stay dark. Every quad starts as the whole
// canvas; its vertex colour's red channel is its index, and this stage moves its corners round
// its light (a light that is out collapses to a point and costs nothing).

uniform vec2 view_size;
uniform float fx_time;
uniform vec2 frog_uv;
uniform vec2 mushrooms[4];
uniform float mushroom_visibility[4];
uniform vec2 lamp_uv;
uniform float lamp_alive;
uniform vec2 moon_uv;
uniform float canvas_scale;

varying vec2 corner;
varying vec3 tone;
varying float strength;
varying float moonlit;

void main() {
    int i = int(floor(gl_Color.r * 255.0 + 0.5));
    vec2 centre = vec2(-10.0);
    float radius = 0.0;
    strength = 0.0;
    tone = vec3(0.0);
    moonlit = 0.0;
    if (i < 4) {
        vec2 m = i == 0 ? mushrooms[0] : (i == 1 ? mushrooms[1] : (i == 2 ? mushrooms[2] : mushrooms[3]));
        float v = i == 0 ? mushroom_visibility[0]
                : (i == 1 ? mushroom_visibility[1] : (i == 2 ? mushroom_visibility[2] : mushroom_visibility[3]));
        centre = m * view_size;
        radius = 62.0;
        strength = (m.x < -1.0 ? 0.0 : v) * (0.85 + 0.15 * sin(fx_time * 1.6 + float(i) * 2.1));
        tone = vec3(0.55, 1.0, 0.82);
    } else if (i == 4) {
        centre = lamp_uv * view_size;
        radius = 88.0;
        strength = lamp_alive * (0.9 + 0.06 * sin(fx_time * 7.3) + 0.04 * sin(fx_time * 13.1));
        tone = vec3(1.0, 0.76, 0.4);
    } else if (i == 5) {
        // The aura leans toward the moon.
        vec2 frog = frog_uv * view_size;
        vec2 toward = moon_uv * view_size - frog;
        centre = frog + toward / max(length(toward), 1.0) * 6.0;
        radius = 58.0;
        strength = 1.0;
        moonlit = 1.0;
    }
    if (strength <= 0.0) radius = 0.0;
    corner = gl_MultiTexCoord0.xy;
    vec2 at = centre + corner * radius;
    gl_Position = gl_ModelViewProjectionMatrix * vec4(at * canvas_scale, 0.0, 1.0);
    gl_TexCoord[0] = gl_MultiTexCoord0;
    gl_FrontColor = gl_Color;
}
