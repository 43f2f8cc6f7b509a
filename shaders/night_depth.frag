#version 120
// A plane of trees (swayed by the vertex stage): "opacity" lets the sky show through it, and a
// low mist lies between the trunks, denser the farther and softer the plane is ("softness").

uniform sampler2D texture;
uniform float opacity;
uniform float softness;

void main() {
    vec2 uv = gl_TexCoord[0].xy;
    vec4 tree = texture2D(texture, uv) * gl_Color;
    float mist = clamp(uv.y * 2.2 - 1.1, 0.0, 1.0) * (0.14 + 0.1 * softness);
    vec3 colour = mix(tree.rgb, vec3(0.30, 0.46, 0.52), mist);
    gl_FragColor = vec4(colour, tree.a * opacity);
}
