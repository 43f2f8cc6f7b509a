#version 120
// A plane of trees: the crowns sway in a slow wind (the tops more than the trunks), "softness"
// blurs the far plane (a coarser picture level), "opacity" lets the sky show through it, and a
// low mist lies between the trunks, denser the further away the plane is.

uniform sampler2D texture;
uniform float opacity;
uniform float softness;
uniform float wind_strength;
uniform float wind_phase;
uniform float scene_time;

void main() {
    vec2 uv = gl_TexCoord[0].xy;
    float crown = (1.0 - uv.y) * (1.0 - uv.y);
    float sway = sin(scene_time * 0.9 + wind_phase + uv.x * 9.0) +
                 0.45 * sin(scene_time * 1.7 + wind_phase * 1.3 + uv.x * 23.0);
    uv.x += wind_strength * crown * sway;
    vec4 tree = texture2D(texture, uv, log2(1.0 + softness)) * gl_Color;
    float far = clamp((1.0 - opacity) * 4.0, 0.0, 1.0);
    float mist = smoothstep(0.5, 1.0, uv.y) * mix(0.16, 0.42, far);
    vec3 haze = vec3(0.30, 0.46, 0.52);
    vec3 colour = mix(tree.rgb, haze, mist);
    gl_FragColor = vec4(colour, tree.a * opacity);
}
