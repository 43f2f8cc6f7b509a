#version 120
// The frame of near leaves, swayed and thinned round the frog by the vertex stage.

uniform sampler2D texture;

void main() { gl_FragColor = texture2D(texture, gl_TexCoord[0].xy) * gl_Color; }
