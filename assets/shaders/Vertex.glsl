// The vertex stage of every shader. Faces are flat, so their light is worked out here.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in float aGlow;
layout(location = 5) in vec4 aTint;
layout(location = 6) in mat4 aWorld;

uniform mat4 uViewProjection;
uniform vec4 uColor;
// The corner (x, z) of the projected texture, and one over its size.
uniform vec4 uProjection;
uniform sampler2D uProjectedTexture;

out vec4 vColor;
out vec3 vLight;
out vec2 vUv;
out float vGlow;
out float vHeight;
out vec2 vProjected;
flat out vec4 vTexel;

const vec3 TowardsKey = normalize(vec3(0.2, 0.82, -0.54));
const vec3 Key = vec3(0.56, 0.54, 0.5);
const vec3 Sky = vec3(0.56, 0.58, 0.62);
const vec3 Ground = vec3(0.3, 0.32, 0.42);

void main() {
    vec4 world = aWorld * vec4(aPosition, 1.0);
    mat3 axes = mat3(aWorld);
    vec3 normal = mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1])) * aNormal;
    normal /= max(length(normal), 1e-12);

    vec3 light = mix(Ground, Sky, normal.y * 0.5 + 0.5) + Key * max(dot(normal, TowardsKey), 0.0);
    // Upright faces darken towards the floor, which grounds things without any shadows.
    light *= 1.0 - 0.3 * length(normal.xz) * (1.0 - clamp(world.y * 1.4, 0.0, 1.0));

    vColor = aColor * aTint * uColor;
    vLight = mix(light, vec3(1.0), aGlow);
    vUv = aUv;
    vGlow = aGlow;
    vHeight = world.y;
#ifdef PROJECTED_EVENLY
    vTexel = texture(uProjectedTexture, (aWorld[3].xz - uProjection.xy) * uProjection.zw);
#else
    vProjected = (world.xz - uProjection.xy) * uProjection.zw;
#endif
    gl_Position = uViewProjection * world;
}
