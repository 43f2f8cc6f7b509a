#version 120
// Mist puffing where the rain lands: the soft blot in its vertex colour, shimmering a little as
// the puffs drift.

uniform sampler2D texture;
uniform float mist_time;

void main() {
    vec4 blot = texture2D(texture, gl_TexCoord[0].xy) * gl_Color;
    float shimmer = 0.86 + 0.14 * sin(mist_time * 3.1 + gl_FragCoord.x * 0.043 + gl_FragCoord.y * 0.061);
    gl_FragColor = vec4(blot.rgb, blot.a * shimmer);
}
