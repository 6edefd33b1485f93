#pragma once

// GLSL ES 3.00 sources of the renderer's programs. Scene vertices arrive in world space, and lighting
// runs in the game's own left-handed space; only the view matrices that the renderer builds convert
// to OpenGL's clip space.

namespace tw::shaders {

// The start of every fragment program that fades into the sky: its version and precision, and the
// sky's colour along a unit direction from the eye, in the picture's own (not linear) values. The
// horizon's haze blends up into the zenith's blue and down into the ground's green; distant
// surfaces fade into this same colour, so that they sink into what lies behind them.
inline constexpr const char* SkyFragmentHead = R"(#version 300 es
precision highp float;
uniform vec3 uSkyZenith;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
vec3 SkyGradient(vec3 d) {
    return d.y > 0.0 ? mix(uSkyHorizon, uSkyZenith, sqrt(d.y)) : mix(uSkyHorizon, uSkyGround, min(-d.y * 3.0, 1.0));
}
)";

// The start of every vertex program that finds the haze over a surface at distance d from the eye:
// its version and precision, and the haze's share of the colour there. The haze grows with distance
// (half of it at the camera's half distance) but never hides more than most of a surface, so that a
// level seen whole from afar keeps its shapes and colours; only over the last quarter before the far
// clip distance does the rest fade into the sky, so that nothing pops out of sight there.
inline constexpr const char* HazeVertexHead = R"(#version 300 es
precision highp float;
precision highp int;
uniform float uHazeHalfDistance;
uniform float uFarDistance;
float Haze(float d) {
    float aerial = 0.65 * (1.0 - exp2(-d / uHazeHalfDistance));
    return max(aerial, smoothstep(0.75 * uFarDistance, uFarDistance, d));
}
)";

// After HazeVertexHead.
inline constexpr const char* LitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec2 aUV2;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uShadowNormalOffset;
uniform vec3 uCameraPosition;
uniform float uDepthQuantum;
// Few outputs: a software rasteriser sets up every one for every triangle on one thread. What is
// linear across a triangle is found here rather than for every pixel: the shadow map's projection
// is orthographic, so its coordinates interpolate exactly.
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec4 vShadowHaze; // xyz: shadow map coordinates (outside 0..1 takes no shadow), w: haze
void main() {
    // Vertices arrive in world space.
    vec4 world = vec4(aPosition, 1.0);
    vNormal = aNormal;
    // Border strips (second UV 123, 123) lie a hair above their face: pull them towards the eye by
    // more than the depth buffer resolves there.
    vec3 toEye = uCameraPosition - world.xyz;
    float d = length(toEye);
    if (abs(aUV2.x - 123.0) < 0.5 && abs(aUV2.y - 123.0) < 0.5) {
        world.xyz += toEye / max(d, 1e-6) * (0.0002 + 4.0 * uDepthQuantum * d * d);
    }
    vWorld = world.xyz;
    vUV = aUV;
    // Normals arrive at unit length, or twice that for surfaces that take no shadows. The shadow
    // map is looked up a little off the surface along its normal, which keeps curved surfaces
    // from shadowing themselves in bands.
    float normalLength = length(aNormal);
    vec4 q = uLightViewProjection * vec4(world.xyz + aNormal / max(normalLength, 1e-6) * uShadowNormalOffset, 1.0);
    vShadowHaze.xyz = normalLength > 1.2 ? vec3(2.0) : q.xyz / q.w * 0.5 + 0.5;
    vShadowHaze.w = Haze(d);
    gl_Position = uViewProjection * world;
}
)";

// After SkyFragmentHead.
inline constexpr const char* LitFragment = R"(
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec4 vShadowHaze;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec4 uTextureST;
uniform float uWorldTextureScale;
uniform float uSmoothness;
uniform float uGloss; // the highlight's exponent, from the smoothness
uniform vec3 uEmission;
uniform float uTransparent;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uCameraPosition;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform int uShadowTaps;
out vec4 fragColor;

float Shadow() {
    vec3 p = vShadowHaze.xyz;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) {
        return 1.0;
    }
    if (uShadowTaps <= 1) {
        return texture(uShadowMap, p);
    }
    float s = 0.0;
    float o = uShadowTexel * 0.75;
    s += texture(uShadowMap, p + vec3(-o, -o * 0.3, 0.0));
    s += texture(uShadowMap, p + vec3(o, o * 0.3, 0.0));
    s += texture(uShadowMap, p + vec3(-o * 0.3, o, 0.0));
    s += texture(uShadowMap, p + vec3(o * 0.3, -o, 0.0));
    return s * 0.25;
}

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) {
        n = -n;
    }
    vec2 uv = vUV;
    // A mesh without texture coordinates has every UV at the origin: lay the texture on it from
    // the world position, along the axis the surface faces most.
    if (uWorldTextureScale > 0.0 && uv == vec2(0.0)) {
        vec3 a = abs(n);
        vec3 w = vWorld * uWorldTextureScale;
        uv = a.y > a.x && a.y > a.z ? w.xz : (a.x > a.z ? w.zy : w.xy);
    }
    vec4 base = uColor * texture(uTexture, uv * uTextureST.xy + uTextureST.zw);
    vec3 albedo = base.rgb * base.rgb;
    vec3 toEye = uCameraPosition - vWorld;
    float eyeDistance = length(toEye);
    vec3 v = toEye / max(eyeDistance, 1e-6);
    vec3 haze = SkyGradient(-v);
    haze *= haze;
    vec3 l = -uSunDirection;
    float ndl = max(dot(n, l), 0.0);
    float shadow = ndl > 0.0 ? Shadow() : 1.0;
    vec3 sky = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
    vec3 h = normalize(l + v);
    // Schlick's stand-in for pow(c, gloss): one division in place of a logarithm and a power.
    float c = max(dot(n, h), 0.0);
    float shine = c / (uGloss - uGloss * c + c);
    float highlight = shine * uSmoothness * 0.6 * ndl * shadow;
    vec3 body = albedo * (sky + uSunColor * (ndl * shadow)) + uEmission * uEmission;
    vec3 gleam = uSunColor * highlight;
    if (uTransparent > 0.5) {
        // Clear plastic reflects more of the sky at grazing angles, which shows its edges. What it
        // reflects, and its highlight, add light over what lies behind and hide none of it: a
        // chute's upright sides, seen from above, put two or three such faces before the ball.
        // Only its own tint covers, and a little more at grazing angles. The colour leaves
        // premultiplied by its cover.
        float fresnel = pow(1.0 - max(dot(n, v), 0.0), 4.0);
        float cover = clamp(base.a + fresnel * 0.1, 0.0, 1.0);
        // Its highlight is a glint: the stand-in's broad foot, which shades opaque surfaces
        // softly, would wash whole faces of clear plastic white.
        gleam = uSunColor * (highlight * shine) + uSkyColor * fresnel * 0.06;
        // A back face is seen through the front one: what it would reflect stays mostly inside
        // the plastic, and adding it would make every thin clear part gleam twice, so that
        // wedges and chutes seen at grazing angles turned white.
        if (!gl_FrontFacing) {
            gleam = vec3(0.0);
        }
        body = mix(body, haze, vShadowHaze.w);
        gleam *= 1.0 - vShadowHaze.w;
        vec3 tint = sqrt(max(body, vec3(0.0)));
        fragColor = vec4(tint * cover + (sqrt(max(body + gleam, vec3(0.0))) - tint), cover);
        return;
    }
    vec3 color = mix(body + gleam, haze, vShadowHaze.w);
    fragColor = vec4(sqrt(max(color, vec3(0.0))), base.a);
}
)";

inline constexpr const char* ShadowVertex = R"(#version 300 es
precision highp float;
precision highp int;
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* ShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// What hides behind opaque surfaces, for materials that show through: their colour (the base colour
// times the texture, as the lit pass takes it), faint in the middle and stronger towards the outline.
inline constexpr const char* HiddenVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec4 uTextureST;
out float vFacing;
out vec2 vUV;
void main() {
    vFacing = abs(dot(normalize(aNormal), normalize(uCameraPosition - aPosition)));
    vUV = aUV * uTextureST.xy + uTextureST.zw;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* HiddenFragment = R"(#version 300 es
precision highp float;
in float vFacing;
in vec2 vUV;
uniform vec4 uColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec3 base = uColor.rgb * texture(uTexture, vUV).rgb;
    fragColor = vec4(base, 0.6 + 0.3 * (1.0 - vFacing));
}
)";

// The sky: a gradient from the horizon's haze to the zenith, with a glow around the sun. Drawn as
// one triangle covering the screen, behind everything.
inline constexpr const char* SkyVertex = R"(#version 300 es
precision highp float;
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// After SkyFragmentHead.
inline constexpr const char* SkyFragment = R"(
in vec3 vDirection;
uniform vec3 uSunDirection;
out vec4 fragColor;
void main() {
    vec3 d = normalize(vDirection);
    vec3 color = SkyGradient(d);
    // The sun's glow: powers by repeated squaring, which a software rasteriser does cheaply.
    float s = max(dot(d, -uSunDirection), 0.0);
    float s4 = s * s * s * s;
    float s16 = s4 * s4 * s4 * s4;
    float s256 = s16 * s16 * s16 * s16;
    color += vec3(1.0, 0.95, 0.8) * (s256 * s16 * 0.8 + s16 * 0.12);
    fragColor = vec4(color, 1.0);
}
)";

// Unlit coloured geometry: lines, and world text through a texture's alpha.
// After HazeVertexHead.
inline constexpr const char* FlatVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUV;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec4 vColor;
out vec2 vUV;
out vec3 vWorld;
out float vHaze;
void main() {
    vColor = aColor;
    vUV = aUV;
    vWorld = aPosition;
    vHaze = Haze(length(uCameraPosition - aPosition));
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// After SkyFragmentHead.
inline constexpr const char* FlatFragment = R"(
in vec4 vColor;
in vec2 vUV;
in vec3 vWorld;
in float vHaze;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
out vec4 fragColor;
void main() {
    vec4 c = vColor * texture(uTexture, vUV);
    vec3 fromEye = vWorld - uCameraPosition;
    fragColor = vec4(mix(c.rgb, SkyGradient(fromEye / max(length(fromEye), 1e-6)), vHaze), c.a);
}
)";

// Smooths the edges of a picture drawn without multisampling: where the brightness changes sharply,
// it blends along the edge's direction (fast approximate anti-aliasing).
inline constexpr const char* EdgeVertex = R"(#version 300 es
precision highp float;
out vec2 vUV;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUV = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* EdgeFragment = R"(#version 300 es
precision highp float;
in vec2 vUV;
uniform sampler2D uPicture;
uniform vec2 uPixel;
out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 Texel(ivec2 c, ivec2 last) { return texelFetch(uPicture, clamp(c, ivec2(0), last), 0).rgb; }
void main() {
    // Most pixels lie on no edge and leave after five plain texel reads.
    ivec2 c = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(uPicture, 0) - 1;
    vec3 m = Texel(c, last);
    float nw = Luma(Texel(c + ivec2(-1, -1), last));
    float ne = Luma(Texel(c + ivec2(1, -1), last));
    float sw = Luma(Texel(c + ivec2(-1, 1), last));
    float se = Luma(Texel(c + ivec2(1, 1), last));
    float lm = Luma(m);
    float lo = min(lm, min(min(nw, ne), min(sw, se)));
    float hi = max(lm, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.04, hi * 0.12)) {
        fragColor = vec4(m, 1.0);
        return;
    }
    vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, -8.0, 8.0) * uPixel;
    vec3 a = 0.5 * (texture(uPicture, vUV - dir / 6.0).rgb + texture(uPicture, vUV + dir / 6.0).rgb);
    vec3 b = 0.5 * a + 0.25 * (texture(uPicture, vUV - dir * 0.5).rgb + texture(uPicture, vUV + dir * 0.5).rgb);
    float lb = Luma(b);
    fragColor = vec4(lb < lo || lb > hi ? a : b, 1.0);
}
)";

// The interface, in window pixels: rounded rectangles and circles by distance to their edge (sharp
// at any size), or pictures through a texture.
inline constexpr const char* InterfaceVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aUV;
uniform vec2 uScreen;
out vec2 vLocal;
out vec2 vUV;
void main() {
    vLocal = aLocal;
    vUV = aUV;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* InterfaceFragment = R"(#version 300 es
precision highp float;
in vec2 vLocal;
in vec2 vUV;
uniform vec4 uColor;
uniform vec2 uHalfSize;
uniform float uRadius;
uniform int uMode;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    if (uMode == 1) {
        fragColor = uColor * texture(uTexture, vUV);
        return;
    }
    vec2 q = abs(vLocal) - (uHalfSize - vec2(uRadius));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - uRadius;
    float coverage = clamp(0.5 - d, 0.0, 1.0);
    // A soft lower edge gives flat panels a little depth.
    float shade = 1.0 - 0.12 * smoothstep(-uHalfSize.y, uHalfSize.y * 0.2, -vLocal.y);
    fragColor = vec4(uColor.rgb * shade, uColor.a * coverage);
}
)";

} // namespace tw::shaders
