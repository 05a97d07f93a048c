// The frame of every fragment stage. The material's shader follows it, and then the projected material's, if any.

in vec4 vColor;
in vec3 vLight;
in vec2 vUv;
in float vGlow;
in float vHeight;
// This point in the projected texture.
in vec2 vProjected;

uniform vec4 uColor;
uniform sampler2D uTexture;
uniform sampler2D uProjectedTexture;

out vec4 fragment;

// Sets `glow` to how far the colour shines by itself.
vec4 Surface(out float glow);
vec4 Project(vec4 color, float glow);

void main() {
    float glow;
    fragment = Surface(glow);
#ifdef PROJECTED
    fragment = Project(fragment, glow);
#endif
}
