#version 120
// The lens: what the vertex stage worked out, multiplied into the picture.

void main() { gl_FragColor = gl_Color; }
