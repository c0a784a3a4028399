#include "platform/backends/gl/ShaderSources.h"

namespace tsim::gl::shaders {

// Flat-shaded surfaces: the face normal, one directional light, a sky-and-ground ambient (all
// per vertex) and distance fog per pixel that fades into the horizon colour.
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
out vec4 vColor;
out vec3 vToEye;
void main() {
    // The light is worked out here: a face's vertices share its normal, so per pixel it would
    // only repeat the same sum, and the software renderer pays for every pixel.
    vec3 n = normalize(aNormal);
    vToEye = uCamera - aPosition;
    if (dot(n, vToEye) < 0.0) n = -n;  // the back of a plane or quad is lit like its front
    float diffuse = max(dot(n, uToLight), 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vColor = vec4(aColor.rgb * (ambient + uLightColor * diffuse * 0.62), aColor.a);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kSceneFragment = R"(#version 300 es
precision highp float;
in vec4 vColor;
in vec3 vToEye;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
    float d = length(vToEye) * uFogDensity;
    float fog = 1.0 - exp(-d * d);
    fragColor = vec4(mix(vColor.rgb, uFogColor, clamp(fog, 0.0, 1.0)), vColor.a);
}
)";

// One triangle over the whole screen; each pixel looks up its own view ray.
const char* const kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);  // on the far plane: drawn only where nothing else is
}
)";

const char* const kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCamera;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uToLight;
uniform vec3 uLightColor;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCamera);
    float h = dir.y;
    vec3 color = h >= 0.0 ? mix(uHorizon, uZenith, pow(h, 0.55)) : mix(uHorizon, uGround, pow(-h, 0.35));
    float sun = max(dot(dir, uToLight), 0.0);
    color += uLightColor * (pow(sun, 900.0) * 1.2 + pow(sun, 14.0) * 0.18);
    fragColor = vec4(color, 1.0);
}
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
out vec2 vUv;
out vec4 vShape;
out vec4 vColor;
void main() {
    vUv = aUv;
    vShape = aShape;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vShape;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    float alpha = 1.0;
    if (vShape.w > 1.5) {
        float d = texture(uAtlas, vUv).r;
        float w = max(length(vec2(dFdx(d), dFdy(d))) * 0.75, 0.004);
        alpha = smoothstep(0.5 - w, 0.5 + w, d);
    } else if (vShape.w > 0.5) {
        float r = vShape.z;
        vec2 q = abs(vUv) - vShape.xy + vec2(r);
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        alpha = clamp(0.5 - d, 0.0, 1.0);
    }
    if (alpha <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * alpha);
}
)";

}  // namespace tsim::gl::shaders
