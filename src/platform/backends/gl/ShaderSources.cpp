#include "platform/backends/gl/ShaderSources.h"

namespace tsim::gl::shaders {

// Flat-shaded surfaces: the face normal, one directional light, a sky-and-ground ambient and
// distance fog that fades into the horizon colour, all per vertex: a face's vertices share its
// normal, so per pixel the light would only repeat the same sum, and the software renderer pays
// for every pixel. Large flat meshes are built in cells small enough for the fog to follow.
// Built four ways (scene()): with GRAIN, the ground's grain per pixel, its place on the picture
// worked out from where the surface lies and faded by the fog (the alpha says which grain:
// SceneVertex.h); with LAMP, a headlamp's cone per pixel.
const char* const kSceneVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCamera;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uSeeThrough;  // 1 while drawing the blended surfaces
out vec4 vColor;
#ifdef GRAIN
uniform vec2 uGrainScale;  // pictures per metre: soil, stones
out highp vec2 vGrainAt;
out float vGrain;
out float vStones;
#endif
#ifdef LAMP
uniform vec3 uLampAt;
out highp vec3 vFromLamp;
out vec3 vNormal;
out vec3 vLit;  // the surface's own colour as the lamp would show it, faded by the fog
#endif
void main() {
    vec3 n = normalize(aNormal);
    vec3 toEye = uCamera - aPosition;
    if (dot(n, toEye) < 0.0) n = -n;  // the back of a plane or quad is lit like its front
    float diffuse = max(dot(n, uToLight), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 lit = aColor.rgb * (ambient + uLightColor * diffuse * 0.62);
    float d = length(toEye) * uFogDensity;
    float fog = clamp(1.0 - exp(-d * d), 0.0, 1.0);
    vColor = vec4(mix(lit, uFogColor, fog), uSeeThrough > 0.5 ? aColor.a : 1.0);
#ifdef GRAIN
    vStones = aColor.a > 0.25 ? 1.0 : 0.0;
    vGrain = (1.0 - fog) * 0.55;
    vGrainAt = aPosition.xz * mix(uGrainScale.x, uGrainScale.y, vStones);
#endif
#ifdef LAMP
    vFromLamp = aPosition - uLampAt;
    vNormal = n;
    vLit = aColor.rgb * (1.0 - fog);
#endif
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kSceneFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
#ifdef GRAIN
in highp vec2 vGrainAt;
in float vGrain;
in float vStones;
uniform sampler2D uGrainPicture;
#endif
#ifdef LAMP
in highp vec3 vFromLamp;
in vec3 vNormal;
in vec3 vLit;
uniform vec3 uLampAim;
uniform vec3 uLampColor;
uniform float uLampRange;
uniform float uLampCone;
#endif
out vec4 fragColor;
void main() {
    vec3 color = vColor.rgb;
#ifdef LAMP
    // A cone with a soft edge, fading out with distance; surfaces it meets at a slant (the
    // track bed ahead) still catch some of it.
    highp float dist = length(vFromLamp);
    vec3 dir = vFromLamp / max(dist, 0.001);
    float cone = smoothstep(uLampCone, mix(uLampCone, 1.0, 0.6), dot(dir, uLampAim));
    float reach = 1.0 - smoothstep(0.0, uLampRange, dist);
    float facing = 0.35 + 0.65 * max(dot(normalize(vNormal), -dir), 0.0);
    color += vLit * uLampColor * (cone * reach * reach * facing);
#endif
#ifdef GRAIN
    vec2 g = texture(uGrainPicture, vGrainAt).rg;
    color *= 1.0 + (mix(g.r, g.g, vStones) - 0.5) * vGrain;
#endif
    fragColor = vec4(color, vColor.a);
}
)";

std::string scene(const char* source, bool grain, bool lamp) {
    std::string text = source;
    const size_t afterVersion = text.find('\n') + 1;
    return text.insert(afterVersion, std::string(grain ? "#define GRAIN\n" : "") + (lamp ? "#define LAMP\n" : ""));
}

// The sky above the horizon: a dome of directions, its gradient and the sun's broad glow worked
// out per vertex, drawn on the far plane only where the surfaces left the screen open. Below the
// horizon the clear colour (the horizon's) shows, as the fogged ground meets it.
const char* const kSkyVertex = R"(#version 300 es
layout(location = 0) in vec3 aDirection;
uniform mat4 uViewRotationProjection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uToLight;
uniform vec3 uLightColor;
out vec3 vColor;
void main() {
    vec3 dir = normalize(aDirection);
    vec3 color = mix(uHorizon, uZenith, pow(max(dir.y, 0.0), 0.55));
    color += uLightColor * pow(max(dot(dir, uToLight), 0.0), 14.0) * 0.18;
    vColor = color;
    vec4 p = uViewRotationProjection * vec4(dir, 0.0);
    gl_Position = p.xyww;  // on the far plane
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision mediump float;
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

// The sun's disc: a small square of sky round the sun, added onto the dome.
const char* const kSunVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
uniform mat4 uViewRotationProjection;
uniform vec3 uToLight;
uniform vec3 uRight;
uniform vec3 uUp;
uniform float uRadius;
out vec3 vDirection;
void main() {
    vDirection = uToLight + (uRight * aCorner.x + uUp * aCorner.y) * uRadius;
    vec4 p = uViewRotationProjection * vec4(vDirection, 0.0);
    gl_Position = p.xyww;
}
)";

const char* const kSunFragment = R"(#version 300 es
precision highp float;
in vec3 vDirection;
uniform vec3 uToLight;
uniform vec3 uLightColor;
out vec4 fragColor;
void main() {
    float sun = max(dot(normalize(vDirection), uToLight), 0.0);
    fragColor = vec4(uLightColor * pow(sun, 900.0) * 1.2, 1.0);
}
)";

// The scene drawn smaller than the window, stretched over it: one triangle over the screen.
const char* const kStretchVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vUv = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* const kStretchFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uScene, vUv).rgb, 1.0); }
)";

// Halos: camera-facing squares with a soft falloff, added onto what lies behind.
const char* const kGlowVertex = R"(#version 300 es
layout(location = 0) in vec3 aCentre;
layout(location = 1) in vec3 aCornerSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCornerSize.xy;
    vColor = aColor;
    vec3 p = aCentre + (uRight * aCornerSize.x + uUp * aCornerSize.y) * aCornerSize.z;
    gl_Position = uViewProjection * vec4(p, 1.0);
}
)";

const char* const kGlowFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    float halo = pow(max(1.0 - r, 0.0), 2.2);
    float core = smoothstep(0.32, 0.12, r);
    fragColor = vec4(vColor.rgb * (halo * 0.9 + core) * vColor.a, 1.0);
}
)";

// Particle streaks.
const char* const kLineVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kLineFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The UI in screen pixels: flat colour, rounded rectangles measured in the shader, and
// distance-field glyphs and icons from the atlas.
const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec4 aColor;
uniform vec2 uScreen;
uniform float uTriangles;
out vec2 vUv;
out vec4 vShape;
out vec4 vColor;
void main() {
    vUv = aUv;
    vShape = aShape;
    vColor = aColor;
    // Later in painter's order is nearer: the depth test keeps the order whatever the draw order.
    float layer = float(gl_VertexID / 3) + 1.0;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0,
                       1.0 - 2.0 * layer / (uTriangles + 1.0), 1.0);
}
)";

// The UI's three kinds of triangle, each its own program (see UiLayers.h). Flat: the colour as
// it is, for opaque panels (not blended) and see-through ones alike.
const char* const kUiFlatFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// A rounded rectangle measured per pixel: its edge smoothed over one pixel.
const char* const kUiRoundedFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vShape;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = vShape.z;
    vec2 q = abs(vUv) - vShape.xy + vec2(r);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    float alpha = clamp(0.5 - d, 0.0, 1.0);
    if (alpha <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * alpha);
}
)";

// A distance field from the atlas (glyphs, icons), its edge as sharp as the pixels allow.
const char* const kUiAtlasFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    float d = texture(uAtlas, vUv).r;
    float w = max(length(vec2(dFdx(d), dFdy(d))) * 0.75, 0.004);
    float alpha = smoothstep(0.5 - w, 0.5 + w, d);
    if (alpha <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * alpha);
}
)";

}  // namespace tsim::gl::shaders
