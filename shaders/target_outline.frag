#version 120
// A soft mint outline around whatever silhouette was drawn on the picture: coverage found a
// few pixels around a point, minus the coverage at the point itself.

uniform sampler2D texture;
uniform vec2 outline_texel;
uniform vec4 outline_color;

void main() {
    vec2 uv = gl_TexCoord[0].xy;
    float here = texture2D(texture, uv).a;
    float near = 0.0;
    float far = 0.0;
    for (int i = 0; i < 16; ++i) {
        float a = 6.2831853 * float(i) / 16.0;
        vec2 d = vec2(cos(a), sin(a)) * outline_texel;
        near = max(near, texture2D(texture, uv + d * 2.5).a);
        far = max(far, texture2D(texture, uv + d * 5.0).a);
    }
    float ring = clamp(near - here, 0.0, 1.0) + 0.45 * clamp(far - near, 0.0, 1.0);
    gl_FragColor = vec4(outline_color.rgb, outline_color.a * clamp(ring, 0.0, 1.0) * gl_Color.a);
}
