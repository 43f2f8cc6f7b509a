#version 120
// The pond: the reflection read where the vertex stage says, tinted by the mood's water over
// the dark of the depth, with the light the vertex stage adds (glints, the surface line, the
// sheen above the surface).

uniform sampler2D screen_copy;
uniform vec3 water_tint;

void main() {
    vec4 at = gl_TexCoord[0];
    vec3 mirror = texture2D(screen_copy, at.xy).rgb;
    vec3 deep = vec3(0.042, 0.119, 0.154) * water_tint * gl_Color.a;
    gl_FragColor = vec4(mix(deep, mirror * water_tint * 0.7, at.z) + gl_Color.rgb, at.w);
}
