// The frame of every fragment stage. The material's shader follows it, and then the projected material's, if any.

in vec4 vColor;
in vec3 vLight;
in vec2 vUv;
in float vGlow;
in float vHeight;
// This point in the projected texture or, for what takes it evenly, its value at the origin.
in vec2 vProjected;
flat in vec4 vTexel;

uniform vec4 uColor;
uniform sampler2D uTexture;
uniform sampler2D uProjectedTexture;

out vec4 fragment;

// Sets `glow` to how far the colour shines by itself.
vec4 Surface(out float glow);
vec4 Project(vec4 color, float glow, vec4 texel);

void main() {
    float glow;
    fragment = Surface(glow);
#if defined(PROJECTED_EVENLY)
    fragment = Project(fragment, glow, vTexel);
#elif defined(PROJECTED)
    // What is hidden is left out rather than blackened, or its outline would show against what is seen behind it.
    ivec2 texels = textureSize(uProjectedTexture, 0);
    if (texelFetch(uProjectedTexture, clamp(ivec2(vProjected * vec2(texels)), ivec2(0), texels - 1), 0).a == 1.0) {
        discard;
    }
    fragment = Project(fragment, glow, texture(uProjectedTexture, vProjected));
#endif
}
