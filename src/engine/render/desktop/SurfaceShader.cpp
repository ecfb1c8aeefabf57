/*
 * Holds the GLSL of both shader stages and builds a program from it for a given set of feature
 * bits. Each set bit becomes a #define of the name at its position, and the #ifdef blocks in the
 * two sources select their code by those names. The vertex stage lowers, places and lights a
 * vertex; the fragment stage adds what has to be worked out per pixel, such as shadows, lamps,
 * texture, patterns and fog. Where several placements are defined, INSTANCED wins over the bones,
 * and the bones over PLACED. The array sizes are macros that only the prelude defines, so neither
 * source compiles without it.
 */
#include "engine/render/desktop/SurfaceShader.h"

#include "engine/core/Log.h"
#include "engine/render/DrawQueue.h"

namespace qs::SurfaceShader {
namespace {

/// In the order of Feature's bits.
constexpr std::array featureNames{"DEPTH_ONLY", "PLACED",   "ONE_BONE",    "TWO_BONES",  "PALETTE",
                                  "LOWERED",    "TEXTURED", "SEE_THROUGH", "SHADOWED",   "SOFT_SHADOWS",
                                  "LAMPS",      "RING",     "SWIRL",       "HEIGHT_FOG", "INSTANCED"};

// The sun and the sky are worked out for each vertex, which is exact for flat faces.
constexpr std::string_view vertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 uvAndFoot;
layout(location = 3) in vec4 colour;
layout(location = 4) in vec4 glowsAndSlot;
layout(location = 5) in vec4 bonesAndWeight;

uniform mat4 toClip;
uniform mat4 toShadow;
uniform float shadowTexel;
uniform vec3 eye;
uniform vec3 towardsSun;
uniform vec4 sun;
uniform vec4 ambientSky;
uniform vec4 ambientGround;
uniform float night;
uniform vec2 distanceFog;
uniform vec2 heightFog;

uniform mat4 toWorld;
uniform mat3 normalToWorld;
uniform vec4 bones[MOST_BONES * 3];
uniform vec4 palette[PALETTE_SIZE];
uniform vec4 tint;
uniform vec2 glows;
uniform float fill;
#ifdef INSTANCED
uniform vec4 instances[INSTANCE_VECTORS];
uniform int instanceSize;
#endif

out vec4 vShade;
out vec2 vFog;
out vec2 vUv;
out vec3 vSun;
out vec3 vShadow;
out vec3 vAlbedo;
out vec3 vWorld;
out vec3 vNormal;
out float vRim;

const vec3 lamplight = vec3(1.0, 0.86, 0.52);

int Number(float byte) { return int(byte * 255.0 + 0.5); }

mat3x4 Bone(float byte) {
    int row = Number(byte) * 3;
    return mat3x4(bones[row], bones[row + 1], bones[row + 2]);
}

void main() {
    vec3 p = position;
    vec3 n = normal;
#ifdef LOWERED
    if (p.y > fill && n.y > 0.1) n = vec3(0.0, 1.0, 0.0);
    p = uvAndFoot.z >= fill ? vec3(0.0) : vec3(p.x, min(p.y, fill), p.z);
#endif
    vec4 paint = tint;
    vec2 glowing = glows;
#ifdef INSTANCED
    int first = gl_InstanceID * instanceSize;
    mat3x4 placement = mat3x4(instances[first], instances[first + 1], instances[first + 2]);
#ifndef PALETTE
    paint = instances[first + 3];
    glowing = instances[first + 4].xy;
#endif
    p = vec4(p, 1.0) * placement;
    // The columns of the placement's turn and scale, and their cofactors, which carry normals.
    mat3 axes = transpose(mat3(placement[0].xyz, placement[1].xyz, placement[2].xyz));
    vec3 across = cross(axes[1], axes[2]);
    float volume = dot(axes[0], across);
    n = (across * n.x + cross(axes[2], axes[0]) * n.y + cross(axes[0], axes[1]) * n.z) *
        (volume == 0.0 ? 1.0 : 1.0 / volume);
    n = normalize(n);
#elif defined(ONE_BONE) || defined(TWO_BONES)
    mat3x4 bone = Bone(bonesAndWeight.x);
#ifdef TWO_BONES
    bone = bone * bonesAndWeight.z + Bone(bonesAndWeight.y) * (1.0 - bonesAndWeight.z);
#endif
    p = vec4(p, 1.0) * bone;
    n = normalize(vec4(n, 0.0) * bone);
#elif defined(PLACED)
    p = (toWorld * vec4(p, 1.0)).xyz;
    n = normalize(normalToWorld * n);
#endif
    gl_Position = toClip * vec4(p, 1.0);

#ifndef DEPTH_ONLY
#if defined(PALETTE) && defined(INSTANCED)
    vec4 albedo = colour * instances[first + 3 + Number(glowsAndSlot.z)];
#elif defined(PALETTE)
    vec4 albedo = colour * palette[Number(glowsAndSlot.z)];
#else
    vec4 albedo = colour * paint;
#endif
    vec2 glow = max(glowing, glowsAndSlot.xy) * vec2(1.0, night);
    vec3 lit = albedo.rgb * (1.0 - glow.x) * (1.0 - glow.y);
    vec3 emitted = mix(albedo.rgb * glow.x, lamplight, glow.y);

    // The slant keeps two walls that are both in shade apart.
    vec3 ambient = mix(ambientGround.rgb, ambientSky.rgb, n.y * 0.5 + 0.5);
    ambient *= 1.0 + dot(n.xz, vec2(-0.045, -0.075)) + min(n.y, 0.0) * 0.14;
    float facing = max(dot(n, towardsSun), 0.0);
    vec3 sunlight = lit * sun.rgb * facing * (1.5 - 0.5 * facing);
    vShade = vec4(lit * ambient + emitted, albedo.a);
#ifdef SHADOWED
    vSun = sunlight;
    vShadow = (toShadow * vec4(p + n * shadowTexel * 1.4, 1.0)).xyz;
#else
    vShade.rgb += sunlight;
#endif

    // Both are linear in space, so they are right even across a triangle as large as the campus.
    vFog = vec2(gl_Position.w * distanceFog.x + distanceFog.y, p.y * heightFog.x + heightFog.y);
    vUv = uvAndFoot.xy;
    vAlbedo = lit;
    vWorld = p;
    vNormal = n;
    vRim = 1.0 - abs(dot(n, normalize(eye - p)));
#endif
})";

// The order of the steps matters. The texture multiplies the colour after sun and lamps are added,
// so it tints them too. RING and then SWIRL replace the colour, which discards the steps before
// them, but fog still applies. Sunlit fades shadows out at the map's border: 0.4375 from the
// centre the second term is 0, and at 0.5 it is 1, fully lit. A fogFalloff of 1 leaves fog linear,
// while 3 turns 0.5 into 0.25. SEE_THROUGH writes colour multiplied by alpha; with covers at 0 the
// written alpha is 0 and fog fades the colour to black.
constexpr std::string_view fragmentSource = R"(
uniform sampler2D picture;
uniform sampler2DShadow shadowMap;
uniform float shadowStep;
uniform vec4 fogColour;
uniform float fogFalloff;
uniform float time;
uniform float premultiplied;
uniform float covers;
uniform vec4 patternColour;
uniform vec3 ring;
uniform int lampCount;
uniform vec4 lamps[MOST_LAMPS * 2];

in vec4 vShade;
in vec2 vFog;
in vec2 vUv;
in vec3 vSun;
in vec3 vShadow;
in vec3 vAlbedo;
in vec3 vWorld;
in vec3 vNormal;
in float vRim;
out vec4 result;

float Sunlit() {
#ifdef SOFT_SHADOWS
    float sunlit = 0.0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x)
            sunlit += texture(shadowMap, vShadow + vec3(x, y, 0.0) * shadowStep) / 9.0;
    }
#else
    float sunlit = texture(shadowMap, vShadow);
#endif
    vec2 fromCentre = abs(vShadow.xy - 0.5);
    return max(sunlit, min(max(fromCentre.x, fromCentre.y) * 16.0 - 7.0, 1.0));
}

vec3 Lamplight() {
    vec3 light = vec3(0.0);
    for (int i = 0; i < lampCount; ++i) {
        vec3 way = (lamps[i * 2].xyz - vWorld) * lamps[i * 2].w;
        float far = dot(way, way) + 1e-5;
        float near = max(1.0 - far, 0.0);
        float facing = max(dot(vNormal, way) * inversesqrt(far) * 0.65 + 0.35, 0.0);
        light += lamps[i * 2 + 1].rgb * (near * near * facing);
    }
    return light * 1.5 / (1.0 + 0.8 * light);
}

vec4 RingPattern() {
    vec2 p = vUv * 2.0 - 1.0;
    float radius = length(p);
    float pixel = fwidth(radius) + 1e-4;
    float band = clamp((0.045 - abs(radius - 0.54)) / pixel + 0.5, 0.0, 1.0);
    float disc = clamp((0.54 - radius) / pixel + 0.5, 0.0, 1.0);
    float rim = clamp((0.012 - abs(radius - 0.66)) / pixel + 0.5, 0.0, 1.0);
    float depth = min((0.98 - p.y - abs(p.x)) * 0.7, p.y - 0.76 + abs(p.x) * 0.25);
    float arrow = clamp(depth / pixel + 0.5, 0.0, 1.0);
    float opacity = max(max(band * patternColour.a, disc * ring.x), max(rim * ring.y, arrow * ring.z));
    return vec4(patternColour.rgb, opacity);
}

void main() {
#ifndef DEPTH_ONLY
    vec4 colour = vShade;
#ifdef SHADOWED
    colour.rgb += vSun * Sunlit();
#endif
#ifdef LAMPS
    colour.rgb += vAlbedo * Lamplight();
#endif
#ifdef TEXTURED
    vec4 texel = texture(picture, vUv);
    colour *= vec4(texel.rgb / mix(1.0, max(texel.a, 0.004), premultiplied), texel.a);
#endif
#ifdef RING
    colour = RingPattern();
#endif
#ifdef SWIRL
    float stripe = smoothstep(0.3, 0.9, sin(vNormal.y * 9.0 + atan(vNormal.x, vNormal.z) * 2.0 + time * 9.0));
    colour = vec4(patternColour.rgb + stripe * 0.25, patternColour.a * (0.06 + vRim * (0.5 + stripe * 0.6)));
#endif

    float fog = clamp(vFog.x, 0.0, 1.0);
    fog /= fog + (1.0 - fog) * fogFalloff;
#ifdef HEIGHT_FOG
    fog = mix(fog, 1.0, clamp(vFog.y, 0.0, 1.0));
#endif
#ifdef SEE_THROUGH
    result = vec4(mix(colour.rgb, fogColour.rgb * covers, fog), covers) * min(colour.a, 1.0);
#else
    result = vec4(mix(colour.rgb, fogColour.rgb, fog), 1.0);
#endif
#endif
})";

}  // namespace

// Builds a new program on each call and passes its ownership to the caller; nothing is cached
// here, so a caller that asks for the same mix twice pays for it twice. The mix is not checked
// either. Some bits matter only beside others: SOFT_SHADOWS changes nothing without SHADOWED,
// because only then is Sunlit called, and under DEPTH_ONLY the bits for light, texture, pattern
// and fog have no effect, as the fragment stage's main is empty.
std::unique_ptr<gl::Program> Compile(unsigned features) {
    // Taking the sizes from the C++ constants keeps the uniform arrays as long as the code that
    // fills them expects. A bone takes three vectors and a lamp two. With INSTANCED, 180 vectors
    // hold 36 instances of 5 (three rows, tint, glows) or 12 instances of 15 (three rows, 12
    // palette colours).
    std::string prelude = Format(
        "#define MOST_BONES {}\n#define PALETTE_SIZE {}\n#define MOST_LAMPS {}\n#define INSTANCE_VECTORS "
        "{}\n",
        DrawQueue::mostBones, paletteSize, mostLamps, instanceVectors);
    // The loop runs over the names, not the enum, so a bit without a name at its position is
    // silently ignored.
    for (std::size_t bit = 0; bit < featureNames.size(); ++bit) {
        // For Placed and Textured, features is 2 + 64 = 66, so bits 1 and 6 add PLACED and
        // TEXTURED. Each define ends its own line, as the preprocessor requires.
        if (features >> bit & 1) prelude += Format("#define {}\n", featureNames[bit]);
    }
    return std::make_unique<gl::Program>(prelude, vertexSource, fragmentSource);
}

}  // namespace qs::SurfaceShader
