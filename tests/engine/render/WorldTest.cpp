/*
 * Renders small 3D scenes in a real window and checks the colours at chosen places. Most tests
 * follow one path: build objects under the root, call Seen with a point in the world, change one
 * thing, and call Seen again. Seen projects the point with the fixture's camera, draws a frame and
 * reads one pixel, so each call costs a frame and time moves on with it. Tests with exact colours
 * call UseVoid first and use unlit materials, while lit scenes are compared by differences. Two
 * tests compare whole pictures instead.
 */
#include "ToyTown.h"
#include "engine/render/DrawList.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/LodGroup.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Picture.h"
#include "engine/render/PostVolume.h"
#include "engine/render/Quality.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/TestWindow.h"

namespace qs {
namespace {

using testing::Not;

constexpr Colour red{1, 0, 0, 1};
constexpr Colour green{0, 1, 0, 1};
constexpr Colour blue{0, 0, 1, 1};

// Light and shade change a red, so only its dominance is asked for: (0.5, 0.05, 0.1) passes, (0.9,
// 0.2, 0.1) does not.
bool IsReddish(Colour colour) { return colour.r > 0.4F && colour.g + colour.b < 0.2F; }

class World : public PeerTest {
protected:
    // The members below are initialised before this body, so the scene already exists when the
    // window opens.
    World() { OpenTestWindow(peer, 480, 360); }

    /// The colour that the next frame shows at a place in the world.
    Colour Seen(Vector3 point, const std::string& name = {}) {
        // The point is projected before the frame is drawn, so the camera must already stand where
        // the test wants it. The point must also lie inside the picture, and anything nearer on
        // the same line of sight hides it.
        const Vector3 pixel = camera.WorldToScreen(point);
        return Screenshot(peer, name).At(int(pixel.x), int(pixel.y));
    }

    /// A blue void, on which unlit colours can be told exactly.
    void UseVoid() {
        // The camera looks straight along +z from five units away, so the point (0, 1, 0) falls in
        // the middle of the picture.
        camera.background = blue;
        camera.object().SetPosition({0, 1, -5});
        camera.object().SetRotation({});
    }

    SceneObject& root = CreateObject("World");
    Environment& environment = root.Add<Environment>();
    Camera& camera = ToyTown::AddCamera({0, 1.8F, -3}, {0, 0.6F, 0});
};

TEST_F(World, AFigureIsLitSkinnedShapedAndCastsAShadow) {
    Quality::SetLevel(1);
    // The sun stands on the -x side at 45 degrees, so shadows fall towards +x. From the ground at
    // x = 1 the line to the sun passes x = 0 at a height of 1, about where the figure's head is.
    environment.atmosphere.towardsSun = {-1, 1, 0};
    ToyTown::AddLawn(root);
    SceneObject& figure = ToyTown::AddFigure({}, red);
    // Figures face +z, and the camera stands at z = -3, so this shows the front.
    figure.SetRotation(Quaternion::Yaw(180));

    const Colour sunny = Seen({-1, 0, 0}, "figure");
    const Colour shaded = Seen({1, 0, 0});
    EXPECT_LT(shaded.g, sunny.g - 0.15F);
    EXPECT_GT(shaded.b / shaded.r, sunny.b / sunny.r) << "shade is cooler than sunlight";
    EXPECT_TRUE(IsReddish(Seen({0, 0.6F, -0.17F})));
    // The side of the belly turned to the sun must be the brighter one.
    EXPECT_GT(Seen({-0.1F, 0.62F, -0.13F}).r, Seen({0.1F, 0.62F, -0.13F}).r);

    // Just outside the trunk, whose radius is 0.17, so the ground behind it shows until the blend
    // shape widens the belly.
    const Vector3 besideBelly{0.19F, 0.46F, -0.2F};
    const Colour slim = Seen(besideBelly);
    figure.Get<SkinnedMeshRenderer>().SetBlendShapeWeight(0, 100);
    EXPECT_THAT(Seen(besideBelly), Not(IsColour(slim)));

    // Only the bone is moved. The sleeve must follow it, which proves that the skin is bound to
    // the bones.
    figure.FindChild("LeftArm")->SetPosition({1, 1.2F, 0});
    EXPECT_TRUE(IsReddish(Seen({1.02F, 1.15F, 0})));
}

TEST_F(World, AtTheLowestQualitySceneryHasTrueShadowsAndFiguresBlobs) {
    Quality::SetLevel(Quality::lowest);
    environment.atmosphere.towardsSun = {-1, 1, 0};
    ToyTown::AddLawn(root);
    const Vector3 ground{1, 0, 0};
    const Colour sunny = Seen(ground);

    MeshRenderer& post = AddScenery(root, "Post", MeshBuilder().Block({0.6F, 2, 0.6F}).Build());
    // The post reaches x = 0.3, where the line from this ground to the sun is 0.7 high, well below
    // its top at 2.
    EXPECT_LT(Seen(ground).g, sunny.g - 0.15F);
    // At this quality only static scenery casts a true shadow, so the ground must be exactly as
    // sunny as before.
    post.isStatic = false;
    EXPECT_THAT(Seen(ground), IsColour(sunny));
    root.AddChild("Blob", ground).Add<BlobShadow>();
    EXPECT_LT(Seen(ground).g, sunny.g - 0.15F);
}

// Draws the same scene twice, first with shared meshes and then with a mesh for each renderer, and
// compares the pictures.
TEST_F(World, RepeatedModelsDrawnAtOnceLookAsIfDrawnOneByOne) {
    Quality::SetLevel(Quality::lowest);
    environment.atmosphere.towardsSun = Vector3{-1, 1, -0.5F}.Normalized();
    ToyTown::AddLawn(root);
    MeshBuilder twoParts;
    twoParts.Slot(0).Box({0.3F, 0.5F, 0.2F}).Slot(1).At({0, 0.4F, 0}).Sphere(0.15F, 10);
    const MeshPtr shared = twoParts.Build();
    const MeshPtr post = MeshBuilder().Cylinder(0.08F, 0.6F, 7).Build();
    constexpr std::array colours{Colour::Hex(0xE4572E), Colour::Hex(0x29335C), Colour::Hex(0xF3A712),
                                 Colour::Hex(0x669BBC), Colour::Hex(0xA8C686), Colour::Hex(0x8E5572)};
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < 6; ++i) {
        const int row = i / 3;
        SceneObject& thing = root.AddChild(Format("Thing {}", i), {float(i % 3) - 1, 0.3F, float(row)});
        thing.SetRotation(Quaternion::Euler({10.0F * float(i), 37.0F * float(i), 0}));
        // Two are mirrored, and so drawn together apart from the rest.
        thing.SetLocalScale(i >= 4 ? Vector3{-1, 1.2F, 1} : Vector3::one * (0.8F + 0.1F * float(i)));
        // No thing gets the same colour in both slots, and no two things get the same pair, so a
        // draw that mixed up the materials of its copies would show.
        const Materials paint{Material::Lit(colours[i]), Material::Lit(colours[5 - i])};
        renderers.push_back(&thing.Add<MeshRenderer>(shared, paint));
        SceneObject& stick = thing.AddChild("Post", {0.3F, 0, 0});
        renderers.push_back(&stick.Add<MeshRenderer>(post, Materials{Material::Lit(colours[(i + 2) % 6])}));
    }
    const Bitmap together = Screenshot(peer, "repeated models");

    // A copy of its own for each, so that none can share a draw.
    for (MeshRenderer* renderer : renderers) renderer->mesh = std::make_shared<const Mesh>(*renderer->mesh);
    const Bitmap alone = Screenshot(peer);
    ASSERT_EQ(together.rgba.size(), alone.rgba.size());
    long differing = 0;
    // Differences of up to 3 steps in a channel pass as rounding, and a handful of larger ones as
    // edge pixels.
    for (std::size_t i = 0; i < alone.rgba.size(); ++i)
        differing += std::abs(int(together.rgba[i]) - int(alone.rgba[i])) > 3;
    EXPECT_LT(differing, 20);
    // Two empty pictures would agree as well, so the middle has to differ from the corner.
    EXPECT_THAT(together.At(240, 200), Not(IsColour(alone.At(0, 0)))) << "the models are in view";
}

TEST_F(World, SmallModelsFarAwayAreDrawnCoarselyWithoutAVisibleChange) {
    Quality::SetLevel(Quality::lowest);
    environment.atmosphere.towardsSun = Vector3{-1, 1, -0.6F}.Normalized();
    ToyTown::AddLawn(root);
    camera.object().SetPosition({0, 1.2F, -4});
    camera.object().SetRotation({});
    const std::array<MeshPtr, 4> shapes{
        MeshBuilder().Paint(Colour::Hex(0xE4572E)).Box({1, 1.2F, 0.6F}, 0.05F).Build(),
        MeshBuilder().Paint(Colour::Hex(0xF3A712)).Cylinder(0.4F, 1, 10, 0.06F).Build(),
        MeshBuilder().Paint(Colour::Hex(0x669BBC)).Sphere(0.5F, 10).Build(),
        MeshBuilder().Paint(Colour::Hex(0xA8C686)).Sector(0, 0.6F, -90, 90, 0.2F).Build()};
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < 12; ++i) {
        const int row = i / 4;
        // Three rows of four, at z = 14, 17 and 20. Seen from z = -4 they are 18 to 24 units away,
        // small enough to be drawn coarsely.
        SceneObject& thing =
            root.AddChild(Format("Thing {}", i), {float(i % 4) * 1.6F - 2.4F, 0.6F, 14 + float(row) * 3});
        thing.SetRotation(Quaternion::Yaw(25.0F * float(i)));
        renderers.push_back(&thing.Add<MeshRenderer>(shapes[std::size_t(i) % shapes.size()]));
    }
    const Bitmap coarse = Screenshot(peer, "coarse models");

    // Too large a mesh has no coarse form.
    for (MeshRenderer* renderer : renderers) {
        Mesh whole = *renderer->mesh;
        // Only the bounds grow. The vertices stay as they are, so the second picture shows the
        // same shapes in full detail.
        whole.bounds = Bounds::Around(whole.bounds.Centre(), Vector3::one * 10);
        renderer->mesh = std::make_shared<const Mesh>(std::move(whole));
    }
    const Bitmap fine = Screenshot(peer, "fine models");
    // The ground alone, to tell which pixels belong to a model.
    for (MeshRenderer* renderer : renderers) renderer->SetEnabled(false);
    const Bitmap empty = Screenshot(peer);
    // True if at least one channel differs by more than a tenth, so slight changes in shading
    // don't count.
    const auto apart = [](const Bitmap& one, const Bitmap& other, int x, int y) {
        const Colour a = one.At(x, y);
        const Colour b = other.At(x, y);
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 0.1F;
    };
    long covered = 0;
    long differing = 0;
    for (int y = 0; y < fine.height; ++y) {
        for (int x = 0; x < fine.width; ++x) {
            covered += apart(fine, empty, x, y);
            differing += apart(coarse, fine, x, y);
        }
    }
    EXPECT_GT(covered, 1000) << "the models are in view";
    // Only edges may move, by a pixel here and there: a face that turned the wrong way would show.
    EXPECT_LT(differing, covered / 10) << "of " << covered;
}

TEST_F(World, MergedSceneryFollowsEveryChange) {
    UseVoid();
    const MaterialPtr paint = Material::Unlit(red);
    const MeshPtr box = MeshBuilder().Box(Vector3::one).Build();
    // It shares mesh and material with the box under test, and must come through all the changes
    // to that box unharmed.
    AddScenery(root, "Neighbour", box, {0.1F, 2.5F, 0}, 0, {paint});
    MeshRenderer& renderer = AddScenery(root, "Box", box, {0.1F, 1, 0}, 0, {paint});
    const Vector3 spot{0, 1, 0};
    EXPECT_THAT(Seen(spot), IsColour(red));

    // The renderer gets a material of its own here, so the neighbour, which keeps the shared one,
    // stays red to the end.
    renderer.OwnMaterial()->SetColour("_BaseColor", green);
    EXPECT_THAT(Seen(spot), IsColour(green));
    renderer.SetEnabled(false);
    EXPECT_THAT(Seen(spot), IsColour(blue));
    renderer.SetEnabled(true);
    // Both places are checked after the move: the old one must be empty and the new one filled.
    renderer.object().SetPosition({2, 1, 0});
    EXPECT_THAT(Seen(spot), IsColour(blue));
    EXPECT_THAT(Seen({2, 1, 0}), IsColour(green));
    renderer.object().DestroyNow();
    EXPECT_THAT(Seen({2, 1, 0}), IsColour(blue));
    EXPECT_THAT(Seen({0, 2.5F, 0}), IsColour(red));
}

TEST_F(World, NamedPropertiesLowerWallsAndStretchRopes) {
    UseVoid();
    MeshBuilder doorway;
    // A post 3 high on the left and a lintel from y = 2 to 3 beside it, with the opening below the
    // lintel.
    doorway.At({-1, 0, 0}).Block({1, 3, 0.2F}).At({0, 2, 0}).Block({1, 1, 0.2F});
    MeshRenderer& wall = AddScenery(root, "Wall", doorway.Build(), {}, 0, {Material::Unlit(red)});
    EXPECT_THAT(Seen({0, 2.5F, 0}), IsColour(red));
    // A fill of 0.3 leaves about 0.9 of the height of 3. So y = 0.2 is still wall, while y = 1 and
    // the lintel are gone. The last point lies in the opening, which must not be filled by the
    // lowered lintel.
    wall.OwnMaterial()->SetFloat("_fill", 0.3F);
    EXPECT_THAT(Seen({-1, 0.2F, 0}), IsColour(red));
    for (const Vector3 gone : {Vector3{-1, 1, 0}, Vector3{0, 2.5F, 0}, Vector3{0, 0.3F, 0}})
        EXPECT_THAT(Seen(gone), IsColour(blue));

    const MaterialPtr rope = Material::Unlit(green);
    // The cylinder is only 1 long, but the point checked below is about 2.5 from the origin. It
    // turns green only if the mesh is stretched towards this position.
    rope->SetVector("_BalloonPosition", {2, 2, 0});
    root.Add<MeshRenderer>(MeshBuilder().Cylinder(0.05F, 1).Build(), Materials{rope});
    EXPECT_THAT(Seen({1.8F, 1.8F, 0}), IsColour(green));
}

TEST_F(World, NightLightsWindowsAndLampsAndFogHidesTheDistance) {
    ToyTown::AddLawn(root);
    AddScenery(root, "Window", MeshBuilder().Paint(blue).NightGlow().Panel({0.5F, 0.5F}).Build(), {-1, 1, 0});
    Light& lamp = root.AddChild("Lamp", {1, 1, 0}).Add<Light>();
    lamp.onlyAtNight = true;
    lamp.range = 2;
    // By day the lamp is off, so the lawn below it looks like the lawn elsewhere. The second point
    // is about 2.3 from the lamp, beyond its range of 2, and so serves as the unlit measure at
    // night too.
    EXPECT_THAT(Seen({1, 0, 0}), IsColour(Seen({-1, 0, -0.5F})));
    EXPECT_LT(Seen({-1, 1, 0}).r, 0.1F);

    environment.atmosphere = Atmosphere::AtHour(23);
    EXPECT_GT(Seen({1, 0, 0}).r, Seen({-1, 0, -0.5F}).r + 0.15F);
    // The pane is painted blue and has almost no red by day. Only the glow can bring it above 0.9.
    EXPECT_GT(Seen({-1, 1, 0}).r, 0.9F);

    // The point is more than 15 from the camera, past the end of the fog, so nothing but the
    // horizon's colour is left.
    environment.fog = {.startDistance = 5, .endDistance = 10};
    EXPECT_THAT(Seen({0, 0, 12}), IsColour(environment.atmosphere.horizon));
    // The new value replaces the distance fog. This one lies below y = 1 and is full one unit
    // deeper, at the height of the lawn.
    environment.fog = {.topHeight = 1, .depth = 1};
    EXPECT_THAT(Seen({}), IsColour(environment.atmosphere.horizon));
}

TEST_F(World, PicturesAndCameraTargetsHaveAClearGround) {
    UseVoid();
    const MeshPtr ball = MeshBuilder().Sphere(1).Build();
    const Materials paint{Material::Unlit(red)};
    // Far behind the main camera, which looks along +z and never shows it directly. The preview
    // camera stands 3 away, and its far plane of 10 keeps the rest of the world out of its
    // picture.
    SceneObject& studio = root.AddChild("Studio", {0, 0, -100});
    studio.Add<MeshRenderer>(ball, paint);
    Camera& preview = ToyTown::AddCamera({0, 0, -103}, studio.Position());
    preview.farPlane = 10;
    preview.background = Colour::clear;
    preview.target = Texture::RenderTarget(64, 64);

    int built = 0;
    // The comma counts the call and then returns the models. The counter shows that nothing is
    // built before the picture is used, and that it is built once however many frames show it.
    const TexturePtr picture = PictureOf([&] { return ++built, std::vector<Model>{{ball, paint}}; });
    peer.Frame();
    EXPECT_EQ(built, 0);
    auto& sprite = root.AddChild("Sprite", {0, 1, 0}).Add<SpriteRenderer>();
    for (const TexturePtr& texture : {preview.target, picture}) {
        sprite.texture = texture;
        peer.Frame();
        EXPECT_THAT(Seen({0, 1, 0}), IsColour(red));
        // This corner of the sprite is about 0.64 from its middle, outside the ball, so the void
        // must show through the clear ground.
        EXPECT_THAT(Seen({0.45F, 1.45F, 0}), IsColour(blue));
    }
    EXPECT_EQ(built, 1);
}

TEST_F(World, FlatListsInTheWorldAreClippedAndHiddenByWhatIsBeforeThem) {
    UseVoid();
    // A triangle much larger than its clip, which leaves x from -2 to 2 and y from -1 to 1. At x =
    // 1.5 the sign shows. At x = 2.5 the triangle would still be there, but the clip has cut it
    // off.
    const DrawList sign{{{{-9, -9}, {}, green}, {{0, 9}, {}, green}, {{9, -9}, {}, green}},
                        {0, 1, 2},
                        {{nullptr, Rect{{-2, -1}, {2, 1}}, 0, 3}}};
    Service<FlatLayers>().world = {{&sign, Matrix4::Compose({0, 1, 0}), {{-9, -9}, {9, 9}}}};
    // Stands one unit nearer to the camera and so hides the middle of the sign.
    AddScenery(root, "Box", MeshBuilder().Box(Vector3::one).Build(), {0, 1, -1}, 0, {Material::Unlit(red)});
    EXPECT_THAT(Seen({0, 1, 0}), IsColour(red));
    EXPECT_THAT(Seen({1.5F, 1, 0}), IsColour(green));
    EXPECT_THAT(Seen({2.5F, 1, 0}), IsColour(blue));
}

TEST_F(World, DepthOfFieldBlursOnlyWhatIsOutOfFocus) {
    UseVoid();
    AddScenery(root, "Card", MeshBuilder().Panel({2, 2}).Build(), {-1, 1, 0}, 0, {Material::Unlit(red)});
    auto& volume = root.Add<PostVolume>();
    // The card is 5 from the camera, exactly in focus, so its edge stays sharp. With the focus at
    // 1 the blue beside it bleeds into the red.
    volume.depthOfField = {.focusDistance = 5, .blur = 0.03F};
    // The card ends at x = 0, so this is just inside its right edge.
    const Vector3 nearEdge{-0.03F, 1, 0};
    EXPECT_THAT(Seen(nearEdge), IsColour(red));
    volume.depthOfField.focusDistance = 1;
    EXPECT_GT(Seen(nearEdge).b, 0.15F);
    // Weight 0 must switch the effect off, although its settings still ask for blur.
    volume.weight = 0;
    EXPECT_THAT(Seen(nearEdge), IsColour(red));
}

TEST_F(World, ALodGroupChoosesByHeightOnTheScreen) {
    UseVoid();
    SceneObject& thing = root.AddChild("Thing", {0, 1, 0});
    const MeshPtr box = MeshBuilder().Box(Vector3::one).Build();
    thing.Add<LodGroup>().levels = {
        {0.15F, {thing.Add<MeshRenderer>(box, Materials{Material::Unlit(red)})}},
        {0.05F, {thing.Add<MeshRenderer>(box, Materials{Material::Unlit(green)})}}};
    // The camera is 5, 15 and 30 away, so the height on the screen drops to a third and then a
    // sixth. The first passes 0.15, the second only 0.05, and the third neither, so nothing is
    // drawn.
    for (const auto& [z, colour] : {std::pair{0.0F, red}, {10.0F, green}, {25.0F, blue}}) {
        thing.SetPosition({0, 1, z});
        EXPECT_THAT(Seen(thing.Position()), IsColour(colour)) << z;
    }
}

TEST_F(World, TrailsAndParticlesStayBehindAndThenGo) {
    UseVoid();
    SceneObject& comet = root.AddChild("Comet", {-1, 1, 0});
    auto& trail = comet.Add<TrailRenderer>();
    trail.startColour = trail.endColour = red;
    // Without speed the particle stays where it was born, even when the comet leaves.
    comet.Add<ParticleSystem>(ParticleStyle{.colours = {green}, .size = {1, 1}, .speed = {0, 0}}).Burst(1);
    // Lets the trail begin at the first place, so that the jump draws it right across x = 1.
    peer.Frame();
    comet.SetPosition({2, 1, 0});
    EXPECT_THAT(Seen({1, 1, 0}), IsColour(red));
    // Above the thin trail but within the particle, which is 1 across, so the green can't be
    // mistaken for the trail.
    EXPECT_THAT(Seen({-1, 1.3F, 0}), IsColour(green));
    peer.Pass(1s);
    EXPECT_THAT(Seen({1, 1, 0}), IsColour(blue));
    EXPECT_THAT(Seen({-1, 1.3F, 0}), IsColour(blue));
}

}  // namespace
}  // namespace qs
