#version 120
// Moonlight in the air in front of the trees: soft shafts fanning down and to the left from the
// light centre, slowly shifting, with a glow round the light itself. The middle trees' picture
// is the mask: where their crowns stand, the light does not pass. The quad's texture
// coordinates are canvas fractions.

uniform vec3 moon_color;
uniform float moon_energy;
uniform vec2 view_size;
uniform vec2 moon_uv;
uniform float visibility;
uniform float sky_time;
uniform vec2 visual_focus;
uniform float tree_wind;
uniform vec4 tree_rect;
uniform sampler2D tree_mask;

void main() {
    vec2 p = gl_TexCoord[0].xy * view_size;
    vec2 light = moon_uv * view_size;
    vec2 d = p - light;
    float dist = length(d);
    vec2 dir = d / max(dist, 1.0);
    float angle = atan(dir.x, dir.y) + visual_focus.x * 0.025;
    float shafts = 0.5 + 0.5 * sin(angle * 21.0 + sky_time * 0.09) * sin(angle * 34.0 - sky_time * 0.06 + 1.3);
    shafts = shafts * shafts * shafts;
    // The fan opens toward the lower left.
    float fan = smoothstep(-0.15, 0.65, dot(dir, normalize(vec2(-0.62, 1.0))));
    float fall = exp(-dist / (0.5 * view_size.y));
    vec2 t = (p - tree_rect.xy) / tree_rect.zw;
    float crown = (1.0 - t.y) * (1.0 - t.y);
    t.x += tree_wind * crown * sin(sky_time * 0.9 + t.x * 9.0);
    float inside = step(0.0, t.x) * step(t.x, 1.0) * step(0.0, t.y) * step(t.y, 1.0);
    float mask = texture2D(tree_mask, t).a * inside;
    float halo = exp(-dist / 100.0) * 0.1;
    float light_amount = (0.13 * shafts * fan * fall * (1.0 - 0.85 * mask) + halo) * moon_energy * visibility;
    gl_FragColor = vec4(moon_color, clamp(light_amount, 0.0, 1.0));
}
