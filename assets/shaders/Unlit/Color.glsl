// Nothing but the material's colour.

vec4 Surface(out float glow) {
    glow = 1.0;
    return uColor;
}
