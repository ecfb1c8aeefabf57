/*
 * Plays a visitor through simulated mouse, keys, gamepad and touches, and checks what the avatar,
 * camera, cursor and on-screen controls make of them. The desktop tests share a fixture that
 * stands Ann on the open lawn, while the phone test builds its own day for each screen shape. A
 * test gives input through `ann.hands` or `ClickAt`, lets game time run with `day.Pass`, and then
 * reads the state. The waits are therefore part of each check: they must be long enough for the
 * effect and short enough to catch it halfway.
 */
#include "engine/core/Application.h"
#include "engine/device/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "foundation/ui/UIManager.h"
#include "player/avatar/Story.h"
#include "player/camera/CameraMoveExtensions.h"
#include "player/camera/CursorManager.h"
#include "player/camera/Hoverable.h"
#include "support/TestUi.h"
#include "world/interactables/Interactable.h"

namespace qs {
namespace {

using testing::HasSubstr;

// `day` must stay declared before `ann`, whose initialiser joins it. Ann faces yaw 90, which is
// along +x, so an offset of {9, 0, 2} lies nine metres ahead and two to the side.
class Control : public testing::Test {
protected:
    Control() { Stand(ann, openLawn, 90); }

    // The scope comes first so that the bell is made in Ann's world. Its collider spans 0.1 to 0.9
    // m above its position, which is why the tests click 0.5 m up.
    Interactable& AddBell(Vector3 offset) {
        const Peer::Scope scope(ann);
        SceneObject& bell = CreateObject("Bell");
        bell.SetPosition(openLawn + offset);
        bell.Add<SphereCollider>(0.4F, Vector3::up * 0.5F);
        bell.Add<Hoverable>().SetDetails("A brass bell", "");
        auto& use = bell.Add<Interactable>();
        use.OnSuccess.Join(use, [this] { ++rings; });
        return use;
    }

    OpenDay day;
    Visitor& ann = day.Join("Ann");
    int rings = 0;
};

TEST_F(Control, PointingNamesAThingAndAClickWalksThereToUseIt) {
    const Vector3 bell = AddBell({9, 0, 2}).object().Position();
    ann.ClickAt(bell + Vector3::up * 0.5F);
    EXPECT_EQ(ann.The<CursorManager>().cursorIndex, CursorInteractionTypes::Pointer);
    day.Pass(0.1s);
    EXPECT_THAT(ann.VisibleText(), HasSubstr("A brass bell"));
    EXPECT_EQ(rings, 0);

    // The bell is about 9.2 m off and she stops some 1.8 m short of it, so the walk has ample time
    // to end and ring it once.
    day.Pass(4s);
    EXPECT_EQ(rings, 1);
    EXPECT_NEAR(Distance(ann.Position(), bell), 1.8F, 0.3F);

    // The view has moved under the resting mouse, and the bell is no longer what it points at.
    ann.hands.MouseDown();
    ann.hands.MouseUp();
    day.Pass(3s);
    EXPECT_EQ(rings, 1);
}

TEST_F(Control, WalkingOffByHandGivesUpTheWalkToAThing) {
    SceneObject& bell = AddBell({12, 0, 0}).object();
    ann.ClickAt(bell.Position() + Vector3::up * 0.5F);
    day.Pass(0.3s);
    ann.hands.PressKey("s");
    bell.SetPosition(openLawn + Vector3{12, 0, 1});
    // Long enough to have covered the 12 m, so no ring means that the walk was given up, not that
    // it is still under way.
    day.Pass(5s);
    EXPECT_EQ(rings, 0);
}

TEST_F(Control, AHeldKeyDoesNotWalkOnUnderAScreenOrWithoutTheFocus) {
    // Tells whether `begin` halts an avatar that is already walking. The second 0.3 s lets it come
    // to rest before the half second in which it may move less than 1 cm. The key goes up before
    // `end`, so that she does not set off again once control returns.
    const auto stops = [&](const Action& begin, const Action& end) {
        ann.hands.KeyDown("w");
        day.Pass(0.3s);
        ann.Do(begin);
        day.Pass(0.3s);
        const Vector3 before = ann.Position();
        day.Pass(0.5s);
        const bool stopped = Distance(before, ann.Position()) < 0.01F;
        ann.hands.KeyUp("w");
        ann.Do(end);
        day.Pass(0.1s);
        return stopped;
    };
    EXPECT_FALSE(stops([] {}, [] {}));
    EXPECT_TRUE(stops([] { UIManager::InUI(true); }, [] { UIManager::InUI(false); }));
    EXPECT_TRUE(stops([] { Application::SetFocus(false); }, [] { Application::SetFocus(true); }));
    EXPECT_TRUE(stops([&] { ann.player().InChat(true, true); }, [&] { ann.player().InChat(false, true); }));
    // Repeats the first, undisturbed walk to show that the three cases between gave control back.
    EXPECT_FALSE(stops([] {}, [] {}));
}

TEST_F(Control, MouseAndStickOrbitTheCameraWhichStaysAboveTheGround) {
    const FreeLookCamera& orbit = ann.The<FreeLookCamera>();
    ann.hands.MoveMouse({300, 300});
    ann.hands.MouseDown(MouseButton::Right);
    // Moves 200 pixels across and 400 along y. The first turns the view by about 60 degrees, or
    // 0.3 a pixel; the second tests the height of the camera over the ground.
    for (float drag = 0; drag <= 200; drag += 10) ann.hands.MoveMouse({300 + drag, 300 + drag * 2});
    EXPECT_FALSE(ann.Do(Screen::IsCursorVisible));
    ann.hands.MouseUp(MouseButton::Right);
    day.Pass(0.5s);
    EXPECT_TRUE(ann.Do(Screen::IsCursorVisible));
    EXPECT_NEAR(orbit.yaw, 90 + 60, 10);
    EXPECT_GT(ann.Do(Camera::Main)->object().Position().y, 0.2F);

    // The walking stick must not add to the turn.
    const float before = orbit.yaw;
    ann.hands.SetGamepad("leftStick", {1, 0});
    ann.hands.SetGamepad("rightStick", {-0.5F, 0});
    day.Pass(1s);
    // `DeltaAngle` gives the signed turn, so a yaw that wraps past a full circle does not upset
    // the check.
    EXPECT_NEAR(DeltaAngle(before, orbit.yaw), -62, 10);
}

TEST_F(Control, TheRingPointsAtTheNearestTargetAndTheQuestCameraShowsOne) {
    SceneObject& north = AddBell({0, 0, 5}).object();
    SceneObject& east = AddBell({14, 0, 0}).object();
    Player& player = ann.player();
    ann.Do([&] {
        // Loops over a copy, so that `DisableQuestLocation` may change `player.targets` meanwhile.
        for (SceneObject* target : std::vector(player.targets.begin(), player.targets.end()))
            player.DisableQuestLocation(target);
        // East is enabled first and is the one the camera shows, though north is nearer, at 5 m
        // against 14, and takes the ring.
        player.EnableQuestLocation(&east, true);
        player.EnableQuestLocation(&north, true);
    });
    day.Pass(2s);
    EXPECT_TRUE(player.controllerDisabled);
    EXPECT_LT(Distance(ann.Do(Camera::Main)->object().Position(), east.Position()), 6);
    EXPECT_NEAR(YawOf(player.characterRing->Forward()), 0, 1);

    ann.Do([&] { north.Destroy(); });
    day.Pass(2s);
    EXPECT_FALSE(player.controllerDisabled);
    EXPECT_NEAR(YawOf(player.characterRing->Forward()), 90, 1);
    EXPECT_EQ(player.characterRingMaterial->GetFloat("Arrow"), 1);
    // Destroying a target is enough to drop it: nothing here disables its quest location, yet the
    // arrow goes out with the last one.
    ann.Do([&] { east.Destroy(); });
    day.Pass(0.2s);
    EXPECT_EQ(player.characterRingMaterial->GetFloat("Arrow"), 0);
}

TEST_F(Control, AClickPinsAnotherPlayersNameForFiveSeconds) {
    auto& ben = day.Join("Ben");
    ben.Teleport(openLawn + Vector3{4, 0, 2});
    // This is the name on Ann's own copy of Ben, the one her click pins.
    const Hoverable& name = ben.SeenBy(ann)->object().Get<Hoverable>();
    ann.ClickAt(ben.Position() + Vector3::up * 0.7F);
    day.Pass(4s);
    EXPECT_TRUE(name.overrideStay);
    // A click on a player must not start a walk towards them.
    EXPECT_LT(Distance(ann.Position(), openLawn), 0.1F);
    day.Pass(1.5s);
    EXPECT_FALSE(name.overrideStay);
}

class Phone : public testing::TestWithParam<Vector2> {};

TEST_P(Phone, TwoThumbsWalkTurnAndJump) {
    OpenDay day;
    auto& ann = day.Join("Ann", {.settings = {{"platform", "android"}}, .screen = GetParam()});
    Stand(ann, openLawn, 90);
    day.Pass(4s);
    const bool portrait = GetParam().y > GetParam().x;
    const auto placeOf = [&](const char* name) {
        const Peer::Scope scope(ann);
        SceneObject* layout = FindObject("Touch Controls")->FindChild(portrait ? "Portrait" : "Landscape");
        return RectTransform::Of(*layout->FindChild(name)).ScreenRect().Centre();
    };
    // Leaves the finger down, so the caller decides when to lift it and can hold two thumbs at
    // once.
    const auto drag = [&](Vector2 from, Vector2 by, int finger) {
        ann.hands.TouchDown(from, finger);
        for (const float share : {0.4F, 0.8F, 1.0F}) ann.hands.TouchMove(from + by * share, finger);
    };
    const FreeLookCamera& orbit = ann.The<FreeLookCamera>();

    drag(placeOf("Walk"), {0, 80}, 0);
    day.Pass(1s);
    EXPECT_GT(ann.Position().x, openLawn.x + 4);
    EXPECT_NEAR(orbit.yaw, 90, 0.1F);

    // The turn outlasts the thumb that walked.
    drag(placeOf(portrait ? "Look" : "Jump"), {80, 0}, 1);
    ann.hands.TouchUp(0);
    day.Pass(0.5s);
    ann.hands.TouchUp(1);
    EXPECT_NEAR(orbit.yaw, 160, 25);
    day.Pass(0.1s);
    // On the wide screen the turning drag began on the Jump button, so this also shows that a drag
    // from there is no jump; the tap below is.
    EXPECT_TRUE(ann.player().isGrounded);

    ann.hands.Tap(placeOf("Jump"));
    day.Pass(0.2s);
    EXPECT_GT(ann.Position().y, 0.4F);

    if (!portrait) return;
    // The chat panel lies over the controls there: they make way for it until it closes.
    const auto drawn = [&](const char* name) {
        const Peer::Scope scope(ann);
        return std::ranges::any_of(Service<UiSystem>().ArrangeScreen(), [&](const UiSystem::Shown& item) {
            return item.rect->object().name == name;
        });
    };
    ann.ClickOn("Chat");
    day.Pass(0.2s);
    EXPECT_FALSE(drawn("Jump"));
    ann.ClickOn("Chat");
    day.Pass(0.2s);
    EXPECT_TRUE(FindOnScreen(ann, "Jump"));

    ann.ClickOn("One thumb");
    Stand(ann, openLawn, 90);
    // One thumb does both: 80 pixels up walks, and 20 to the left turns her below yaw 80 on the
    // way.
    drag(placeOf("Walk and turn"), {-20, 80}, 0);
    day.Pass(1s);
    EXPECT_LT(orbit.yaw, 80);
    EXPECT_GT(ann.Position().x, openLawn.x + 3);
}

INSTANTIATE_TEST_SUITE_P(Touch, Phone, testing::Values(Vector2{540, 960}, Vector2{960, 540}));

TEST(ClampAngle, HoldsAnAngleToItsArc) {
    // Each row is angle, min, max and expected. 370 counts as 10, which is within the arc; clamped
    // without wrapping it would give 90.
    const std::array<float, 4> cases[]{{370, 10, 90, 10}, {45, 10, 90, 45}, {100, 10, 90, 90}};
    for (const auto [angle, min, max, expected] : cases)
        EXPECT_FLOAT_EQ(CameraMoveExtensions::ClampAngle(angle, min, max), expected);
}

}  // namespace
}  // namespace qs
