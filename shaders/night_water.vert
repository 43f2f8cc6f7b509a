#version 120
// The pond below the waterline, worked out on a fine grid over the water: where the mirrored
// picture is read (the picture above the surface, stretched by half again as it goes down and
// broken by ripples), how deep and how much of a bank each corner is, the moon's path of glints
// and the line of the surface. Nothing here varies faster than a grid cell, so the fragments
// only read the copied screen once and mix.
//
// It never reads above the rows the stage copies: the mirror reaches 1.5 × the depth up, the
// ripples at most 0.004335 of the view.

uniform vec3 moon_color;
uniform float moon_energy;
uniform float waterline;
uniform float water_time;
uniform vec2 banks[8];
uniform float bank_count;
uniform vec2 moon_uv;
uniform float moon_visibility;
uniform vec2 canvas_size;
uniform float canvas_scale;
uniform vec2 window_size;

// Handed on packed, so that the fragments have little to interpolate: texture coordinates
// (where the reflection is read in the copy's own coordinates, how much of it shows, the
// opacity) and the colour (the light added: glints, the surface line or the sheen; how deep
// the water looks).

void main() {
    vec2 p = gl_Vertex.xy / canvas_scale;
    float surface = waterline * canvas_size.y;
    float depth = p.y - surface;
    float bank = 0.0;
    for (int i = 0; i < 8; ++i) {
        if (float(i) >= bank_count) break;
        vec2 b = banks[i] * canvas_size.x;
        bank = max(bank, smoothstep(b.x - 6.0, b.x + 10.0, p.x) * (1.0 - smoothstep(b.y - 10.0, b.y + 6.0, p.x)));
    }
    float d = max(depth, 0.0);
    float ripple = sin(p.x * 0.045 + water_time * 1.3 + d * 0.19) + 0.6 * sin(p.x * 0.07 - water_time * 2.1 + d * 0.071);
    float glitter = 0.5 + 0.5 * sin(p.x * 0.09 + water_time * 2.7 + ripple * 2.0);
    float amplitude = min(0.004335 * canvas_size.y, 0.6 + d * 0.05);
    vec2 source = vec2(p.x + 0.8 * amplitude * ripple, surface - 1.5 * d - amplitude * ripple);
    vec2 mirror_at = vec2(source.x * canvas_scale, window_size.y - source.y * canvas_scale) / window_size;
    float spread = 16.0 + d * 0.7;
    float off = (p.x - moon_uv.x * canvas_size.x + ripple * 5.0) / spread;
    float column = exp(-off * off);
    float sparkle = 0.5 + 0.5 * sin(p.y * 0.85 + water_time * 3.1 + ripple * 2.3);
    sparkle *= sparkle;
    sparkle *= sparkle * sparkle;
    vec3 light = moon_color * column * sparkle * 0.55 * moon_energy * moon_visibility;
    float line = exp(-d / 1.6) * (0.16 + 0.3 * bank) * (0.6 + 0.4 * glitter);
    light += vec3(0.7, 0.86, 0.9) * line;
    float fresnel = 0.78 - 0.36 * clamp(d / 140.0, 0.0, 1.0);
    // Open water is opaque (the far picture is not even drawn under it); over the banks the
    // stone shows through near the surface.
    float alpha = mix(1.0, 0.72, bank * (1.0 - clamp(d / 40.0, 0.0, 1.0)));
    float deep = 1.0;
    if (depth < 0.0) {
        // Above the surface only a thin sheen, as the surface is seen from just over it.
        float edge = smoothstep(-12.0, 0.0, depth);
        light = mix(vec3(0.62, 0.8, 0.86), moon_color, 0.3);
        alpha = edge * edge * (0.1 + 0.08 * glitter) * (1.0 - 0.5 * bank);
        fresnel = 0.0;
        deep = 0.0;
    }
    gl_TexCoord[0] = vec4(mirror_at, fresnel, alpha);
    gl_FrontColor = vec4(light, deep);
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
