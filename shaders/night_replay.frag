#version 120
// The replay's film: a soft grade (a little less colour, warm highlights, cool lifted shadows),
// a gentle vignette and fine grain that changes 24 times a second, like projected film.
// `amount` fades the whole look in and out (0 leaves the picture untouched).

uniform sampler2D texture;
uniform float replay_time;
uniform float amount;

float hash(vec2 p) {
    return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}

void main() {
    vec2 uv = gl_TexCoord[0].xy;
    vec4 source = texture2D(texture, uv) * gl_Color;
    vec3 colour = source.rgb;

    float luma = dot(colour, vec3(0.299, 0.587, 0.114));
    vec3 graded = mix(vec3(luma), colour, 0.82);
    graded *= vec3(1.04, 1.0, 0.94);
    graded += vec3(0.012, 0.022, 0.034) * (1.0 - luma);

    vec2 centred = (uv - 0.5) * vec2(1.1, 1.0);
    float vignette = smoothstep(0.86, 0.28, length(centred));
    graded *= mix(0.8, 1.0, vignette);

    float frame = floor(replay_time * 24.0);
    float grain = hash(floor(gl_FragCoord.xy) + vec2(frame * 17.0, frame * 31.0)) - 0.5;
    graded += grain * 0.04;

    float k = clamp(amount, 0.0, 1.0);
    gl_FragColor = vec4(mix(colour, clamp(graded, 0.0, 1.0), k), source.a);
}
