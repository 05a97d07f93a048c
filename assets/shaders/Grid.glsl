// The lines between the cells, on a plane as large as the grid.

uniform float _GridWidth;
uniform float _GridHeight;

vec4 Surface(out float glow) {
    glow = 0.0;
    vec2 cell = vUv * vec2(_GridWidth, _GridHeight);
    vec2 pixels = abs(cell - round(cell)) / max(fwidth(cell), 1e-6);
    return vec4(vColor.rgb, vColor.a * (1.0 - min(min(pixels.x, pixels.y), 1.0)));
}
