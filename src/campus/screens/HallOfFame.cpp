/*
 * Builds the leaderboard corner of the campus: three boards, two podiums and a camera on a tripod
 * that marks the photo album. BuildHallOfFame places the solid objects with their colliders first,
 * and on a dedicated server it stops there. On clients it then lays a world-space Ui on each
 * board, puts a leader figure on each plinth and floats a button over the tripod. Two of the
 * boards are linked to a podium each through leaderboardPodium.
 */
#include "campus/GroundPlan.h"
#include "campus/Hud.h"
#include "campus/figure/Figure.h"
#include "campus/screens/ScreenParts.h"
#include "campus/screens/Screens.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/network/QSNetworkManager.h"
#include "screens/leaderboards/LeaderboardPodium.h"
#include "screens/leaderboards/UILeaderboard.h"
#include "screens/leaderboards/UILeaderboardFactions.h"
#include "screens/photo/UIPhotoAlbum.h"

namespace qs {
namespace {

constexpr Colour navy = Colour::Hex(0x2C3470);
constexpr Colour night = Colour::Hex(0x1B2150);
constexpr Colour stone = Colour::Hex(0xF1E7D2);
constexpr Colour brass = Colour::Hex(0xF2C14E);
constexpr Colour mist = Colour::Hex(0xC9D2F0);

constexpr Vector2 boardSize{5, 3.6F};  ///< Metres, as the next two.
constexpr float boardMiddle = 2.15F;
constexpr float plinthHeight = 0.6F;

// What stands there

MeshPtr BoardMesh() {
    MeshBuilder mesh;
    mesh.Paint(stone.Shaded(0.85F), stone).Block({5.9F, 0.25F, 0.9F}, 0.08F);
    // The frame is 0.3 wider and higher than the board, so 0.15 shows on each side. It ends at
    // 2.15 + 3.9 / 2 = 4.1 metres, which is also the height of boardBox in BuildHallOfFame.
    mesh.Paint(brass).At({0, boardMiddle, 0}).Box({boardSize.x + 0.3F, boardSize.y + 0.3F, 0.24F}, 0.08F);
    mesh.Paint(navy).At({0, boardMiddle, 0.1F}).Box({boardSize.x, boardSize.y, 0.2F}, 0.05F);
    mesh.Mirrored([&](int) {
        mesh.Paint(stone.Shaded(0.9F), stone).At({2.72F, 0.25F, 0}).Cylinder(0.17F, 4.0F, 10);
        // The glow belongs to the builder and would carry on into the shapes that follow, so it is
        // set back to 0 before the other post and the star.
        mesh.Paint(brass).NightGlow().At({2.72F, 4.45F, 0}).Sphere(0.24F).NightGlow(0);
    });

    MeshBuilder::Outline star;
    // Ten corners, 36 degrees apart, alternate between radius 0.52 and 0.24. Corner 0 is at angle
    // 0, which is (0, 0.52), so a tip points straight up.
    for (int point = 0; point < 10; ++point) {
        const float angle = Radians(36.0F * float(point));
        star.push_back(Vector2{std::sin(angle), std::cos(angle)} * (point % 2 ? 0.24F : 0.52F));
    }
    return mesh.Paint(brass).At({0, 4.47F, 0}).Plate(star, 0.16F, 0.03F).Build();
}

MeshPtr PlinthMesh() {
    MeshBuilder mesh;
    mesh.Paint(stone.Shaded(0.85F), stone).Cylinder(1.05F, 0.14F, 20, 0.04F);
    mesh.Paint(navy).Cylinder(0.82F, plinthHeight - 0.06F, 20);
    // The brass rim goes from 0.5 to 0.6, so its top is at plinthHeight, where AddPodium stands
    // the leader. The navy drum ends at 0.54, inside the rim.
    return mesh.Paint(brass).At({0, plinthHeight - 0.1F, 0}).Cylinder(0.9F, 0.1F, 20, 0.03F).Build();
}

MeshPtr TripodMesh() {
    MeshBuilder mesh;
    mesh.Paint(Colour::Hex(0xB9834F)).Around(3, [&](int) {
        mesh.Tube({{0, 0, 0.6F}, {0, 1.2F, 0.05F}}, 0.045F);
    });
    mesh.Paint(navy).At({0, 1.5F, 0}).Box({1, 0.64F, 0.42F}, 0.08F);
    mesh.Paint(stone).At({0, 1.86F, 0}).Box({0.36F, 0.16F, 0.3F}, 0.04F);
    mesh.Paint(theme::danger).At({0.34F, 1.8F, 0}).Cylinder(0.07F, 0.08F);
    mesh.Paint(brass).At({0, 1.48F, -0.2F}, {-90, 0, 0}).Cylinder(0.25F, 0.2F, 14, 0.03F);
    return mesh.Paint(Colour::Hex(0x6CC5E8))
        .At({0, 1.48F, -0.4F}, {-90, 0, 0})
        .Cylinder(0.18F, 0.02F, 14)
        .Build();
}

SceneObject& AddSolid(SceneObject& hall, std::string name, const MeshPtr& mesh, plan::Spot spot,
                      Vector3 size) {
    SceneObject& object = AddScenery(hall, std::move(name), mesh, spot.position, spot.yaw).object();
    object.Add<BoxCollider>(size, Vector3::up * (size.y / 2));
    return object;
}

// What clients see on it

Ui AddBoardFace(SceneObject& board, const char* title, const char* icon) {
    // The frame's front is at z = -0.12, half of its depth, and the face lies 0.01 before it so
    // that the two don't flicker through each other.
    const auto face = Ui::World(board.AddChild("Face", {0, boardMiddle, -0.13F}));
    face.Size(boardSize.x * 100, boardSize.y * 100).Background(night, 10).AsColumn().Pad({18, 12}).Gap(6);
    MarkAsBoard(face);
    const Ui head = face.Row().Centred();
    head.Icon(icon, 32, brass);
    head.Text(title, theme::display.In(Colour::white).Sized(30));
    return face;
}

// Serves as the prefab of a ranking's pool: given a root object, it builds one row there. The
// height of 27 has to match the places in AddRanking, or the rows no longer cover them.
void BuildRow(SceneObject& root) {
    const Ui row = Ui(root).AsRow().Height(27).Pad({12, 0}).Background(navy, 7);
    auto& entry = row.Add<UILeaderboardEntry>();
    entry.nameText = row.Text(theme::heading.In(Colour::white).Sized(19)).OneLine().Grow();
    entry.valueText = row.Text(theme::heading.In(brass).Sized(19));
}

UILeaderboard& AddRanking(SceneObject& board, const char* key, const char* title, const char* icon) {
    const Ui face = AddBoardFace(board, title, icon);
    const Ui list = face.Child("List").Grow().Clip();

    // Faint ruled places, which the rows cover one by one.
    const Ui places = list.Column().Fill().Gap(2);
    for (int place = 0; place < 10; ++place) places.Box(navy.WithAlpha(0.3F), {0, 27}, 7);

    auto& ranking = face.Add<UILeaderboard>();
    ranking.statisticKey = key;
    ranking.poolUILeaderboardEntry = list.Column("Rows").Fill().Gap(2).Add<PoolUILeaderboardEntry>();
    ranking.poolUILeaderboardEntry->opPrefab = BuildRow;
    ranking.poolUILeaderboardEntry->singleton = false;
    return ranking;
}

void AddFacultyBars(SceneObject& board) {
    const Ui face = AddBoardFace(board, "Faculty race", "flag").Gap(12);
    auto& bars = face.Add<UILeaderboardFactions>();
    for (int index = 0; index < facultyCount; ++index) {
        const auto faculty = Faction(index);
        const Ui entry = face.Column(FactionName(faculty)).Gap(4);
        auto& bar = entry.Add<UILeaderboardFactionsEntry>();
        bar.faction = faculty;
        bars.entries.emplace_back(bar);

        const Ui line = entry.Row().Gap(5);
        line.Text(FactionName(faculty), theme::heading.In(Colour::white).Sized(21)).Grow();
        bar.valueText = line.Text(theme::heading.In(brass).Sized(21));
        line.Text("XP", theme::label.In(mist));
        const Ui track = entry.Box(navy, {0, 28}, 9).Outline(ProfileDataExtensions::GetColour(faculty), 2);
        bar.valueFill = track.Box(ProfileDataExtensions::GetColour(faculty), {}, 9).Fill();
    }
}

LeaderboardPodium& AddPodium(SceneObject& plinth, const char* honour) {
    auto& podium = plinth.Add<LeaderboardPodium>();
    SceneObject& leader = plinth.AddChild("Leader", {0, plinthHeight, 0});
    // Starts inactive, so the plinth stays bare until the leader is switched on. The name plate
    // hangs under the same object and comes and goes with the statue.
    leader.SetActive(false);
    SceneObject& statue = leader.AddChild("Statue");
    // Scaled here and not on the leader, so the name plate keeps its own size.
    statue.SetLocalScale(Vector3::one * 1.25F);
    const Figure figure = BuildFigure(statue, FigureRole::Podium);
    podium.tobbleRoot = leader;
    podium.podiumTobbleSMesh = figure.mesh;
    podium.tobblePoseAnimator = figure.animator;
    podium.bronzeMat = Material::Lit(Colour::Hex(0xD08F4F));

    // Measured from the leader's feet at 0.6, so it is 0.32 above the ground, and at 0.95 it
    // clears the rim's radius of 0.9. The half turn makes the text face +z, away from the plinth.
    SceneObject& plate = leader.AddChild("Name plate", {0, -0.28F, 0.95F});
    plate.SetLocalRotation(Quaternion::Yaw(180));
    const Ui words = Ui::World(plate, 0.008F).Background(night, 8).Outline(brass, 2).Pad({14, 5}).Gap(0);
    words.Text(honour, overline.In(brass));
    podium.nameText = words.Text(theme::heading.In(Colour::white)).OneLine().MaxWidth(230);
    return podium;
}

void AddAlbumMarker(SceneObject& stand) {
    const Ui marker = Ui::Screen(CreateObject("Album Marker"), overheadOrder).Column().Pivot({0.5F, 0});
    const auto button = marker.Button("Photo album", "photo_library", ButtonLook::Floating);
    AddTail(button, Align::Bottom, theme::surface);
    auto& album = marker.Add<UIPhotoAlbum>();
    album.albumTarget = stand;
    album.offset = Vector3::up * 2.3F;
    album.visibilityCanvas = button.SwitchedOff().OnClick(album, &UIPhotoAlbum::ToggleAlbum);
}

}  // namespace

void BuildHallOfFame() {
    // Built on the first call and kept, so the three boards share one mesh and so do the two
    // plinths.
    static const MeshPtr boardMesh = BoardMesh();
    static const MeshPtr plinthMesh = PlinthMesh();
    static const MeshPtr tripodMesh = TripodMesh();
    constexpr Vector3 boardBox{5.9F, 4.1F, 0.9F};
    constexpr Vector3 plinthBox{1.6F, 2, 1.6F};

    SceneObject& hall = CreateObject("Hall of Fame Boards");
    SceneObject& xp = AddSolid(hall, "XP board", boardMesh, plan::xpBoard, boardBox);
    SceneObject& faculties = AddSolid(hall, "Faculty board", boardMesh, plan::factionBars, boardBox);
    SceneObject& balloons = AddSolid(hall, "Balloon board", boardMesh, plan::balloonBoard, boardBox);
    SceneObject& first =
        AddSolid(hall, "XP podium", plinthMesh, plan::podium.Offset({3.2F, 0, 0}), plinthBox);
    SceneObject& second =
        AddSolid(hall, "Balloon podium", plinthMesh, plan::podium.Offset({-3.2F, 0, 0}), plinthBox);
    SceneObject& stand = AddSolid(hall, "Album stand", tripodMesh, plan::albumMarker, {0.8F, 1.9F, 0.8F});
    // Solid objects belong above this line, since a server without them would let things pass
    // where a client is blocked.
    if (QSNetworkManager::dedicatedServer) return;

    AddRanking(xp, xpStatistic, "Top explorers", "star").leaderboardPodium = AddPodium(first, "MOST XP");
    LeaderboardPodium& popper = AddPodium(second, "MOST BALLOONS");
    // Both podiums carry the bronze material, but this one alone joins OnDressed to put it on, so
    // the bronze follows once the figure has been dressed.
    popper.OnDressed.Join(popper, &LeaderboardPodium::BronzeTobble);
    AddRanking(balloons, balloonsStatistic, "Balloon poppers", "bubble_chart").leaderboardPodium = popper;
    AddFacultyBars(faculties);
    AddAlbumMarker(stand);
}

}  // namespace qs
