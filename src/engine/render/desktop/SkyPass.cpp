/*
 * Builds four fixed meshes, a dome, stars, a sun and clouds, and draws them in that order around
 * the camera. The dome is opaque and the others are blended over it. One vertex shader serves them
 * all, with DOME choosing the gradient and the uniforms colouring the rest. Each vertex lands on
 * the far plane, so Draw needs the depth test and GL_LEQUAL that SurfacePass sets, and belongs
 * after the opaque world.
 */
#include "engine/render/desktop/SkyPass.h"

#include <random>

#include "engine/core/Time.h"
#include "engine/render/MeshBuilder.h"

namespace qs {
namespace {

// All of the sky is geometry that is coloured for each vertex, since it can fill half of the picture.
constexpr float skyRadius = 100;

// The output xyww makes depth exactly 1, which passes only where the depth buffer is still clear.
// The direction is taken before toClip turns the mesh; that suits the clouds, which turn about the
// vertical alone, and the sun, whose shading of 0 ignores height. Colours leave multiplied by
// their alpha, as Draw's blending expects.
constexpr std::string_view vertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 3) in vec4 colour;
uniform mat4 toClip;
uniform vec3 towardsSun;
uniform vec4 zenith;
uniform vec4 horizon;
uniform vec4 tint;
uniform float fill;
uniform float shading;
out vec4 vColour;

void main() {
    vec3 way = normalize(position);
    float clear = smoothstep(0.0, 0.03 + fill * 0.7, way.y);
#ifdef DOME
    float low = 1.0 - max(way.y, 0.0);
    vec3 sky = mix(zenith.rgb, horizon.rgb, low * low * low);
    sky = mix(sky, tint.rgb, tint.a * 0.4 * pow(max(dot(way, towardsSun), 0.0), 14.0));
    vColour = vec4(mix(horizon.rgb, sky, clear), 1.0);
#else
    vec3 body = mix(tint.rgb, mix(zenith.rgb, horizon.rgb, 0.65), shading * (1.0 - colour.r));
    vColour = vec4(mix(horizon.rgb, body, mix(1.0, clear, shading)), 1.0) * (tint.a * colour.a);
#endif
    gl_Position = (toClip * vec4(position, 1.0)).xyww;
})";

constexpr std::string_view fragmentSource = R"(
in vec4 vColour;
out vec4 result;

void main() { result = vColour; })";

float Roll(std::minstd_rand& dice, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(dice);
}

MeshPtr MakeDome() {
    MeshBuilder::Outline profile;
    // Rings crowd towards the horizon, from 15 degrees apart at the top to 2, because colour is
    // interpolated between vertices and changes fastest there.
    for (const int degrees : {90, 75, 62, 52, 44, 37, 31, 26, 21, 17, 13, 10, 7, 4, 2, 0, -30, -90}) {
        const float angle = Radians(float(degrees));
        profile.push_back(Vector2{std::cos(angle), std::sin(angle)} * skyRadius);
    }
    return MeshBuilder().Smooth(180).Lathe(profile, 36).Build();
}

/// Puffs with flat undersides, darker below.
MeshPtr MakeClouds() {
    // A fixed seed gives the same clouds on each run; adding or moving a Roll changes all that
    // follow it.
    std::minstd_rand dice(7);
    MeshBuilder mesh;
    mesh.Smooth(180).Paint({0.25F, 0, 0, 1}, Colour::white).Around(17, [&](int cloud) {
        const float height = cloud % 2 ? Roll(dice, 5, 12) : Roll(dice, 14, 42);
        const float size = Roll(dice, 1.5F, 2.3F) + height * 0.05F;
        mesh.Push({}, {0, Roll(dice, -7, 7), 0}).Push({0, height, skyRadius});
        // The middle puff comes last and so paints over its neighbours, as depth cannot sort them.
        // It is also the largest: the factor is 1.6 at 0 but about 0.73 at -2.3.
        for (const float place : {-2.3F, 2.2F, -1.1F, 1.2F, 0.0F}) {
            const float radius = size * (1.6F - std::abs(place) * 0.38F) * Roll(dice, 0.8F, 1.15F);
            MeshBuilder::Path puff;
            for (int step = 0; step <= 14; ++step) {
                // The arc runs from 205 to -25 degrees. The sine at both ends is about -0.42,
                // which the 0.42 added below cancels, so the closing edge is flat at height 0.
                const float angle = Radians(205 - 230 * float(step) / 14);
                puff.push_back(Vector3{place * size + std::cos(angle) * radius * 1.15F,
                                       (std::sin(angle) + 0.42F) * radius * 0.8F, 0});
            }
            mesh.Face(puff);
        }
        mesh.Pop().Pop();
    });
    return mesh.Build();
}

MeshPtr MakeStars() {
    std::minstd_rand dice(11);
    MeshBuilder mesh;
    for (int star = 0; star < 420; ++star) {
        // An even spread of sines, not of angles, covers the sky evenly instead of crowding the
        // zenith. The least, 0.06, is about 3.4 degrees up.
        const float rise = Degrees(std::asin(Roll(dice, 0.06F, 1)));
        const float size = Roll(dice, 0.13F, 0.3F);
        mesh.Paint(Colour::white.WithAlpha(Roll(dice, 0.3F, 1))).At({}, {-rise, Roll(dice, 0, 360), 0});
        mesh.At({0, 0, skyRadius}, {0, 0, 45}).Panel({size, size});
    }
    return mesh.Build();
}

/// Straight ahead, with a faint halo.
MeshPtr MakeSun() {
    MeshBuilder mesh;
    // Two overlapping discs of alpha 0.16 make the halo stronger inside: 1 - 0.84 * 0.84 is about
    // 0.29.
    mesh.Push({0, 0, skyRadius}, {-90, 0, 0})
        .Paint(Colour::white.WithAlpha(0.16F))
        .Disc(6.5F, 32)
        .Disc(4.8F, 32);
    return mesh.Paint(Colour::white).Disc(3.5F, 32).Build();
}

}  // namespace

SkyPass::SkyPass(MeshStore& meshes)
    : meshes_(meshes),
      dome_("#define DOME", vertexSource, fragmentSource),
      bodies_("", vertexSource, fragmentSource) {}

void SkyPass::Draw(const View& view, const Lighting& lighting) {
    static const MeshPtr dome = MakeDome();
    static const MeshPtr stars = MakeStars();
    static const MeshPtr sun = MakeSun();
    static const MeshPtr clouds = MakeClouds();

    const Atmosphere& air = lighting.atmosphere;
    const auto draw = [&](gl::Program& program, const MeshPtr& mesh, Quaternion turn, Colour tint) {
        program.Use();
        // Only the camera's rotation is undone, not its position, so the sky never comes nearer.
        program.Set("toClip", view.projection * Matrix4::Compose({}, view.pose.rotation.Inverse() * turn));
        program.Set("towardsSun", air.towardsSun);
        program.Set("zenith", air.zenith);
        program.Set("horizon", air.horizon);
        program.Set("fill", lighting.fog.skyboxFill);
        program.Set("shading", mesh == clouds ? 1.0F : 0.0F);
        program.Set("tint", tint);
        meshes_.Bind(mesh);
        gl::DrawTriangles(0, mesh->indices.size());
    };

    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    draw(dome_, dome, {}, air.sunDisc);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (air.stars > 0) draw(bodies_, stars, {}, Colour::white.WithAlpha(air.stars));
    draw(bodies_, sun, Quaternion::LookRotation(air.towardsSun), air.sunDisc);
    constexpr double driftPerSecond = 0.12;  // Degrees.
    // One turn takes 360 / 0.12 = 3000 seconds. The remainder is taken in double, before the float
    // could lose small steps.
    draw(bodies_, clouds, Quaternion::Yaw(float(std::fmod(Time::Now() * driftPerSecond, 360))), air.clouds);
    // Depth writes must be on again, or the next clear of a depth buffer would do nothing.
    // Blending stays on until SurfacePass::Begin turns it off.
    glDepthMask(GL_TRUE);
}

}  // namespace qs
