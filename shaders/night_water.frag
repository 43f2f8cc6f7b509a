#version 120
// The pond below the waterline: the picture above the surface mirrored (stretched by half
// again as it goes down), broken by ripples and a little blurred, tinted by the mood's water,
// darker in the depth; a streak of glints under the moon; where the ground meets the water
// (the banks) a line of foam and shallower water over the stone. The quad starts 12 pixels above
// the surface with a thin sheen; its texture coordinates are canvas fractions.
//
// It never reads above the rows the stage copies: the mirror reaches 1.5 × the depth up, the
// ripples at most 0.004335 of the view, the blur 5 window pixels.

uniform sampler2D screen_copy;
uniform vec3 moon_color;
uniform float moon_energy;
uniform vec3 water_tint;
uniform float waterline;
uniform float water_time;
uniform vec2 banks[8];
uniform float bank_count;
uniform vec2 moon_uv;
uniform float moon_visibility;
uniform vec2 window_size;
uniform vec2 canvas_size;
uniform float canvas_scale;

vec3 copied(vec2 canvas_point) {
    vec2 device = vec2(canvas_point.x * canvas_scale, window_size.y - canvas_point.y * canvas_scale);
    return texture2D(screen_copy, device / window_size).rgb;
}

void main() {
    vec2 uv = gl_TexCoord[0].xy;
    vec2 p = uv * canvas_size;
    float surface = waterline * canvas_size.y;
    float depth = p.y - surface;
    float bank = 0.0;
    for (int i = 0; i < 8; ++i) {
        if (float(i) >= bank_count) break;
        vec2 b = banks[i] * canvas_size.x;
        bank = max(bank, smoothstep(b.x - 6.0, b.x + 10.0, p.x) * (1.0 - smoothstep(b.y - 10.0, b.y + 6.0, p.x)));
    }
    float ripple = sin(p.x * 0.045 + water_time * 1.3 + depth * 0.19) +
                   0.6 * sin(p.x * 0.113 - water_time * 2.1 + depth * 0.071);
    float glitter = 0.5 + 0.5 * sin(p.x * 0.31 + water_time * 2.7 + ripple * 2.0);
    if (depth < 0.0) {
        // The sheen on the surface as seen from just above it.
        float edge = smoothstep(-12.0, 0.0, depth);
        float sheen = edge * edge * (0.1 + 0.08 * glitter) * (1.0 - 0.5 * bank);
        gl_FragColor = vec4(mix(vec3(0.62, 0.8, 0.86), moon_color, 0.3), sheen);
        return;
    }
    float amplitude = min(0.004335 * canvas_size.y, 0.6 + depth * 0.05);
    float blur = min(5.0, 1.5 + depth * 0.04) / canvas_scale;
    vec2 source = vec2(p.x + 0.8 * amplitude * ripple, surface - 1.5 * depth - amplitude * ripple);
    vec3 mirror = 0.5 * (copied(source) + copied(source + vec2(0.0, blur)));
    float fresnel = 0.78 - 0.36 * smoothstep(0.0, 140.0, depth);
    vec3 deep = vec3(0.03, 0.085, 0.11) * water_tint * 1.4;
    vec3 colour = mix(deep, mirror * water_tint * 0.7, fresnel);
    // The moon's path on the water.
    float moon_x = moon_uv.x * canvas_size.x;
    float spread = 16.0 + depth * 0.7;
    float column = exp(-pow((p.x - moon_x + ripple * 5.0) / spread, 2.0));
    float sparkle = pow(0.5 + 0.5 * sin(p.y * 0.85 + water_time * 3.1 + ripple * 2.3), 6.0);
    colour += moon_color * column * sparkle * 0.55 * moon_energy * moon_visibility;
    // A surface line, brighter where the ground meets the water.
    float line = exp(-depth / 1.6) * (0.16 + 0.3 * bank) * (0.6 + 0.4 * glitter);
    colour += vec3(0.7, 0.86, 0.9) * line;
    float alpha = mix(0.93, 0.72, bank * (1.0 - smoothstep(0.0, 40.0, depth)));
    alpha *= smoothstep(-1.0, 1.5, depth);
    gl_FragColor = vec4(colour, max(alpha, line));
}
