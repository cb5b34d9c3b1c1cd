/* Not yet the shader:
surface old() { } */
float twice(float x) { return 2 * x; }
light glow(float gain = 1; /* { */ color tint = 1)
{
    Cl = tint * twice(gain) + gain2;
}
