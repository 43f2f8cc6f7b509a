#version 120
// Every picture of the night world goes through here: the picture times its vertex colour,
// lit by the mood's ambient light and a breath of the moon's colour. Damaged wood is drawn
// with wood_damage = 1; its vertex colour then carries (fracture, position along the grain
// within one mask repeat, position across the beam) and the split mask's red channel draws the
// cracks that fracture opens.

uniform sampler2D texture;
uniform sampler2D split_mask;
uniform float wood_damage;
uniform vec3 ambient_tint;
uniform float moon_energy;
uniform vec3 moon_color;

void main() {
    vec4 base = texture2D(texture, gl_TexCoord[0].xy);
    vec4 color;
    if (wood_damage > 0.5) {
        float fracture = gl_Color.r;
        vec2 at = vec2(gl_Color.g, gl_Color.b);
        float split = texture2D(split_mask, at).r;
        // Fracture 0.5 opens the strongest splits, 1.0 nearly all of them.
        float open = smoothstep(1.0 - 0.75 * fracture, 1.0 - 0.75 * fracture + 0.12, split);
        float lip = smoothstep(0.85 - 0.75 * fracture, 1.0 - 0.75 * fracture, split) - open;
        vec3 wood = base.rgb * (1.0 + 0.18 * clamp(lip, 0.0, 1.0));
        vec3 crack = vec3(0.16, 0.10, 0.08);
        color = vec4(mix(wood, crack, open * 0.9), base.a);
    } else {
        color = base * gl_Color;
    }
    // The moon's own colour washes over everything a little: cool under the full and the
    // crescent moon, red under the blood moon.
    vec3 hue = moon_color / max(max(moon_color.r, moon_color.g), max(moon_color.b, 0.001));
    vec3 light = ambient_tint * mix(0.92, 1.0, clamp(moon_energy, 0.0, 1.0)) * mix(vec3(1.0), hue, 0.16);
    gl_FragColor = vec4(color.rgb * light, color.a);
}
