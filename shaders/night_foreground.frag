#version 120
// The frame of near leaves round the edges of the screen: it sways a little in the wind, and
// thins out round the frog so that the leaves never hide it.

uniform sampler2D texture;
uniform float wind_strength;
uniform float scene_time;
uniform vec2 focus_uv;
uniform vec2 view_size;
uniform vec2 window_size;

void main() {
    vec2 uv = gl_TexCoord[0].xy;
    // Leaves far from the middle of the frame hang freer and sway more.
    float reach = length(uv - 0.5) * 2.0;
    uv.x += wind_strength * reach * sin(scene_time * 0.8 + uv.y * 7.0);
    uv.y += wind_strength * 0.6 * reach * sin(scene_time * 0.63 + uv.x * 5.0 + 1.1);
    vec4 leaves = texture2D(texture, uv) * gl_Color;
    vec2 here = vec2(gl_FragCoord.x, window_size.y - gl_FragCoord.y) / window_size;
    float near_frog = length((here - focus_uv) * view_size);
    float clear = mix(0.3, 1.0, smoothstep(80.0, 230.0, near_frog));
    gl_FragColor = vec4(leaves.rgb, leaves.a * clear);
}
