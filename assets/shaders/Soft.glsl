// A round spot that fades towards its rim.

// The radius of its solid middle, of 0.5 for the whole.
uniform float _Core;

vec4 Surface(out float glow) {
    glow = 1.0;
    return vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(_Core, 0.5, distance(vUv, vec2(0.5)))));
}
