#version 120
// Moonlight in the air in front of the trees: soft shafts fanning down and to the left from the
// light centre, slowly shifting, with a glow round the light itself. The quads form a fan round
// the light; the shafts depend only on the direction and the falloff on the distance, so they
// are worked out at the fan's corners. Where the middle trees' crowns stand the light does not
// pass: the fragments read the mask at the place this stage hands them.

uniform vec3 moon_color;
uniform float moon_energy;
uniform vec2 view_size;
uniform vec2 moon_uv;
uniform float visibility;
uniform float sky_time;
uniform vec2 visual_focus;
uniform float tree_wind;
uniform vec4 tree_rect;
uniform float canvas_scale;

varying vec2 mask_uv;
varying float shaft;

void main() {
    vec2 p = gl_Vertex.xy / canvas_scale;
    vec2 d = p - moon_uv * view_size;
    float dist = length(d);
    vec2 dir = d / max(dist, 1.0);
    float angle = atan(dir.x, dir.y) + visual_focus.x * 0.025;
    float shafts = 0.5 + 0.5 * sin(angle * 21.0 + sky_time * 0.09) * sin(angle * 34.0 - sky_time * 0.06 + 1.3);
    shafts = shafts * shafts * shafts;
    float fan = smoothstep(-0.15, 0.65, dot(dir, normalize(vec2(-0.62, 1.0))));
    float fall = exp(-dist / (0.5 * view_size.y));
    float halo = exp(-dist / 100.0) * 0.1;
    shaft = 0.13 * shafts * fan * fall * moon_energy * visibility;
    vec2 t = (p - tree_rect.xy) / tree_rect.zw;
    t.x += tree_wind * (1.0 - t.y) * (1.0 - t.y) * sin(sky_time * 0.9 + t.x * 9.0);
    mask_uv = t;
    gl_TexCoord[0] = gl_MultiTexCoord0;
    gl_FrontColor = vec4(moon_color, halo * moon_energy * visibility);
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
