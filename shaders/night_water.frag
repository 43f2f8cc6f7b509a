#version 120
// The pond: the reflection read where the vertex stage says, tinted by the mood's water and
// darker in the depth, with the glints and the surface line; shallower over the banks.

uniform sampler2D screen_copy;
uniform vec3 water_tint;

varying vec2 mirror_at;
varying float depth;
varying float bank;
varying vec3 light;
varying float sheen;

void main() {
    if (depth < 0.0) {
        gl_FragColor = vec4(light, sheen);
        return;
    }
    vec3 mirror = texture2D(screen_copy, mirror_at).rgb;
    float fresnel = 0.78 - 0.36 * clamp(depth / 140.0, 0.0, 1.0);
    vec3 deep = vec3(0.03, 0.085, 0.11) * water_tint * 1.4;
    vec3 colour = mix(deep, mirror * water_tint * 0.7, fresnel) + light;
    float alpha = mix(0.93, 0.72, bank * (1.0 - clamp(depth / 40.0, 0.0, 1.0)));
    alpha *= clamp(depth / 1.5 + 0.4, 0.0, 1.0);
    gl_FragColor = vec4(colour, alpha);
}
