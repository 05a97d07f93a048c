// The mesh's own colours under the station's light.

uniform vec4 _EmissionColor;

vec4 Surface(out float glow) {
    glow = vGlow;
    vec3 color = vColor.rgb * vLight;
#ifdef _EMISSION
    // Scaled by the surface, so that a glowing thing keeps its form.
    color += _EmissionColor.rgb * (0.12 + 0.5 * color);
#endif
    return vec4(color, vColor.a);
}
