// A round spot that fades towards its rim.

vec4 Surface(out float glow) {
    glow = 1.0;
    return vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.05, 0.5, distance(vUv, vec2(0.5)))));
}
