// Projected. Its texture has a pixel for each cell: alpha is set where the cell is hidden, and red is the light
// level in sevenths. Unseen cells show the background, which the camera should leave black.

uniform vec4 _DarkTint;
uniform vec4 _LitTint;

vec4 Project(vec4 color, float glow, vec4 blurred) {
    // Half way is the cells' border, so the soft edge lies wholly on the side that is seen.
    float seen = 1.0 - smoothstep(0.14, 0.5, blurred.a);
    // Hidden neighbours count as unlit, which must not dim a lit cell.
    float level = 7.0 * blurred.r / max(1.0 - blurred.a, 0.05);
    float lit = 0.85 * smoothstep(0.2, 0.8, level) + 0.15 * smoothstep(1.0, 3.0, level);

    // The floor tells light from dark; what stands on it keeps more of its own colour.
    float spared = mix(0.35 * clamp(vHeight * 5.0, 0.0, 1.0), 1.0, glow);
    vec3 tinted = color.rgb * mix(mix(_DarkTint.rgb, _LitTint.rgb, lit), vec3(1.0), spared);
#ifdef BLENDED
    return vec4(tinted, color.a * seen);
#else
    return vec4(tinted * seen, color.a);
#endif
}
