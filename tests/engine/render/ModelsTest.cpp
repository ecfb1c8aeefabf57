/*
 * Checks meshes by their volume, model packages by writing and reading them back, and particles
 * and animation without opening a window. The mesh test relies on VolumeOf, which turns holes,
 * inverted faces and wrong sizes into a wrong number. The later tests advance the peer's time in
 * small steps and compare what was reported with what should have happened by then.
 */
#include "ToyTown.h"
#include "engine/render/ModelPackage.h"
#include "engine/render/ParticleSystem.h"
#include "support/TestWindow.h"

namespace qs {
namespace {

/// Right only for a closed mesh whose faces all look outwards. Also checks normals against the winding.
float VolumeOf(const Mesh& mesh) {
    // Each triangle spans a tetrahedron with this point, and the signed volumes add up to that of
    // the solid. In a closed mesh the choice of point cancels out, while with a hole it would
    // shift the sum, so an odd place shows the fault better than the origin.
    constexpr Vector3 anywhere{3, -2, 5};
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
        // The cross product is twice as long as the triangle's area, hence the division by 6 below
        // instead of 3.
        const Vector3 area =
            Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        EXPECT_GE(Dot(area, corner(0).normal), -1e-6F);
        volume += Dot(corner(0).position - anywhere, area) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedFaceOutwardsAndHaveTheirSize) {
    using M = MeshBuilder;
    // An L: a square of 2 by 2 less one unit, so its area is 3. Extruded by 2 it holds 6, and as a
    // plate 1 thick it holds 3. The plate gets the points in reverse order and must still face
    // outwards.
    const M::Outline corner{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const MeshPtr cube = M().Box(Vector3::one).Build();
    // The expected numbers come from the usual formulas. The capsule of radius 1 and full height 4
    // is a sphere of 4 pi / 3 plus a cylinder 2 high, 2 pi. The torus has a ring radius of 2 and a
    // tube 1 thick, so 2 pi² * 2 * 0.5² = pi². The sector covers 90 degrees between radii 1 and 2,
    // a quarter of 3 pi.
    const std::vector<std::tuple<const char*, MeshPtr, float>> solids{
        {"box", M().Box({1, 2, 3}).Build(), 6},
        {"bevelled box", M().Smooth().Box({2, 2, 2}, 0.1F).Build(), 7.885F},
        {"cylinder", M().Cylinder(1, 2, 64).Build(), 2 * pi},
        {"cone", M().Cone(1, 3, 64).Build(), pi},
        {"sphere", M().Smooth().Sphere(1, 48).Build(), 4 * pi / 3},
        {"ico", M().Ico(1, 3).Build(), 4 * pi / 3},
        {"capsule", M().Capsule(1, 4, 48).Build(), 10 * pi / 3},
        {"torus", M().Torus(2, 1, 48, 32).Build(), pi * pi},
        {"concave extrusion", M().Extrude(corner, 2).Build(), 6},
        {"clockwise plate", M().Plate({corner.rbegin(), corner.rend()}, 1, 0.01F).Build(), 3},
        {"wedge", M().Wedge({1, 2, 3}).Build(), 3},
        {"roof", M().Roof({4, 1, 2}).Build(), 4},
        {"sector", M().Sector(1, 2, 30, 120, 1).Build(), 3 * pi / 4},
        {"tube", M().Tube({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1, 64).Build(), 2 * pi},
        {"mirrored box", M().At({}, {}, {-2, 1, 1}).Box(Vector3::one).Build(), 2},
        {"mirrored copy", M().At({}, {}, {-2, 1, 1}).Append(*cube).Build(), 2},
    };
    // Flat facets cut inside a round surface, so 1.5% is allowed. An inscribed cylinder of 64
    // sides, for example, falls about 0.16% short.
    for (const auto& [name, mesh, volume] : solids)
        EXPECT_NEAR(VolumeOf(*mesh), volume, volume * 0.015F) << name;
}

TEST(ModelPackage, ComesBackAsItWasWritten) {
    const Colour orange = Colour::Hex(0xE8684F);
    const Model model{MeshBuilder()
                          .Paint(orange)
                          .NightGlow()
                          .At({2, 0, 0})
                          .Wedge({1, 2, 3})
                          .Slot(1)
                          .Box(Vector3::one)
                          .Build(),
                      {Material::Lit(Colour::white, "Wall"), Material::Glass(orange.WithAlpha(0.5F))}};
    const ModelPackage written{{{"First", model, {1, 2, 3}, Quaternion::Yaw(40)}, {"Second", model}}};
    const ModelPackage read = ModelPackage::FromGlb(written.ToGlb());

    ASSERT_EQ(read.parts.size(), 2U);
    const auto& first = read.parts[0];
    EXPECT_EQ(first.name, "First");
    EXPECT_EQ(first.position, written.parts[0].position);
    EXPECT_NEAR(Angle(first.rotation, Quaternion::Yaw(40)), 0, 0.01F);
    // This compares pointers: two parts that shared a mesh when written must share one again after
    // reading.
    EXPECT_EQ(first.model.mesh, read.parts[1].model.mesh);
    EXPECT_EQ(first.model.mesh->indices, model.mesh->indices);
    EXPECT_EQ(first.model.mesh->bounds.max, model.mesh->bounds.max);
    EXPECT_THAT(first.model.mesh->vertices[0].colour, IsColour(orange, 0.001F));
    EXPECT_EQ(first.model.mesh->vertices[0].nightGlow, 1);
    EXPECT_EQ(first.model.materials.at(1)->blend, Blend::Alpha);
}

TEST(ModelPackage, RefusesWhatIsBroken) {
    const std::string good = ModelPackage{{{"Box", {MeshBuilder().Box(Vector3::one).Build()}}}}.ToGlb();
    // Overwrites as many characters as the new text has, so both texts must be equally long.
    // Otherwise the lengths stored in the file would be wrong as well, and the test would no
    // longer show that the changed value itself is refused. A text that isn't found makes replace
    // throw.
    const auto changed = [&](std::string_view from, std::string_view to) {
        return std::string(good).replace(good.rfind(from), to.size(), to);
    };
    // Numbers in the file are little-endian, so 0x7F in the last byte raises the high end of the
    // last index far beyond the vertex count.
    const std::string lastIndexTooHigh = good.substr(0, good.size() - 1) + "\x7F";
    // A box has 6 faces of 2 triangles, hence the 36 indices whose count is changed.
    for (const std::string& bad :
         {std::string(), std::string("<html>"), good.substr(0, good.size() / 2), lastIndexTooHigh,
          changed("\"count\":36", "\"count\":99"), changed("\"mesh\":0", "\"mesh\":7")})
        EXPECT_THROW(ModelPackage::FromGlb(bad), std::runtime_error);
}

using WithoutGpu = PeerTest;

TEST_F(WithoutGpu, ParticlesReportTheirEndOnce) {
    // With an endless duration only Stop can bring the end.
    auto& sparks =
        CreateObject("Sparks").Add<ParticleSystem>(ParticleStyle{.rate = 50, .duration = infinity});
    int stops = 0;
    sparks.onStopped.Join(*this, [&] { ++stops; });
    sparks.Play();
    peer.Pass(3s);
    EXPECT_TRUE(sparks.IsPlaying());
    sparks.Stop();
    peer.Pass(0.5s);
    // Stop ends the supply only. The report waits until the last living particle is gone.
    EXPECT_EQ(stops, 0) << "some are still in the air";
    peer.Pass(2s);
    EXPECT_EQ(stops, 1);

    // The assignment replaces the whole style, so the endless duration and the rate are gone too,
    // and the system ends without a call to Stop.
    sparks.style = {.burst = 5};
    sparks.Play();
    peer.Pass(2s);
    EXPECT_EQ(stops, 2);
    EXPECT_FALSE(sparks.IsPlaying());
}

TEST_F(WithoutGpu, VisibilityFollowsTheCamerasAndUnseenFiguresRest) {
    // The camera stands at z = -5 and looks towards z = -9, with the figure behind it.
    Camera& camera = ToyTown::AddCamera({0, 1, -5}, {0, 1, -9});
    SceneObject& figure = ToyTown::AddFigure({}, Colour::white);
    figure.Get<Animator>().SetFloat("Speed", 1);
    std::vector<bool> changes;
    figure.Add<VisibilityWatcher>().onVisibilityChanged.Join(*this,
                                                             [&](bool seen) { changes.push_back(seen); });
    const auto stride = [&] { return Angle(figure.FindChild("LeftLeg")->LocalRotation(), {}); };

    peer.Pass(0.18s);
    EXPECT_EQ(stride(), 0);
    camera.object().LookAt({});
    peer.Frame();
    // The pose was left alone while unseen, but the walk's time went on. After 0.18 s and one more
    // frame it is about a quarter through its 0.8 s loop, where the leg swings the full 35
    // degrees.
    EXPECT_NEAR(stride(), 35, 0.5F);
    camera.cullingMask = MaskOf(5);
    peer.Frame();
    // Being unseen from the start isn't reported as a change.
    EXPECT_THAT(changes, testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace qs
