// The texture, tinted.

vec4 Surface(out float glow) {
    glow = 1.0;
    return texture(uTexture, vUv) * vColor;
}
