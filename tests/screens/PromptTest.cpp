/*
 * Checks the prompts drawn over the world: the name of what the pointer is on, the name tag with
 * its chat button that a click pins, and the offer to travel. The tests put a target at a chosen
 * point of the view or move the viewer, let frames pass, and then look for the text or button on
 * screen. Lookups through statics such as Camera::Main run inside Do or under a Peer::Scope, so
 * that they reach the right visitor's scene.
 */
#include "ScreenTools.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "foundation/services/TravelToScene.h"
#include "npc/behaviour/NPCControl.h"
#include "npc/quest_ui/UIQuestActiveHint.h"
#include "player/camera/Hoverable.h"
#include "screens/widgets/UIHoverText.h"
#include "screens/widgets/UITravelToScene.h"
#include "support/game/QuestPlayer.h"

namespace qs {
namespace {

TEST(HoverText, ShowsWhileItsTargetIsInViewAndFlipsAtTheTopEdge) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const Peer::Scope scope(ann);
    auto& target = CreateObject("Thing").Add<Hoverable>();
    target.SetDetails("A bench", "");
    target.HoverOn();

    const auto showsAt = [&](Vector3 fromCamera) {
        target.object().SetPosition(Camera::Main()->object().TransformPoint(fromCamera));
        ann.Pass(1s);
        return testing::Value(ann.VisibleText(), HasSubstr("A bench"));
    };
    // The tail's tip touches the point: the box stands just over it, or hangs just under it.
    const auto gapToThePoint = [&] {
        // Screen y grows upwards, so the gap is measured from the box's lower edge when it stands
        // above the point, and from its upper edge when it is flipped. A positive result means the
        // box does not cover the point.
        const Rect box = RectTransform::Of(UIHoverText::instance->object()).ScreenRect();
        const Vector3 point = Camera::Main()->WorldToScreen(target.object().Position());
        return UIHoverText::instance->flipped ? point.y - box.max.y : box.min.y - point.y;
    };
    // The stand-off is in canvas units, and the root canvas's factor turns it into screen pixels:
    // 20 units at a factor of 0.5 would be 10 pixels.
    const float tail = UIHoverText::instance->standOff *
                       UIHoverText::instance->object().FindInParents<Canvas>()->Root().ScaleFactor();
    EXPECT_FALSE(showsAt({0, 0, -5}));
    EXPECT_FALSE(showsAt({0, 0, 32}));
    EXPECT_TRUE(showsAt({0, 0, 31}));
    EXPECT_FALSE(UIHoverText::instance->flipped);
    EXPECT_NEAR(gapToThePoint(), tail, 2);
    // At 10 ahead, the top edge of the view is 10 * tan(half the field of view) up. A factor of 9
    // therefore puts the point nine tenths of the way from the centre to the top, too high for the
    // box to stand above it.
    EXPECT_TRUE(showsAt({0, 9 * std::tan(Radians(Camera::Main()->fieldOfView / 2)), 10}));
    EXPECT_TRUE(UIHoverText::instance->flipped);
    EXPECT_NEAR(gapToThePoint(), tail, 2);

    target.object().Destroy();
    ann.Pass(1s);
    EXPECT_THAT(ann.VisibleText(), Not(HasSubstr("A bench")));
}

TEST(HoverText, IsReadOverThePanelsOfTheDisplay) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const Peer::Scope scope(ann);
    const Rect panel = RectTransform::Of(ann.The<UIQuestActiveHint>().object()).ScreenRect();
    auto& target = CreateObject("Thing").Add<Hoverable>();
    target.SetDetails("A bench", "");
    // The point lies 10 pixels above the panel's lower edge, so the box that stands over it
    // overlaps the panel.
    target.object().SetPosition(Camera::Main()->ScreenPointToRay({panel.Centre().x, panel.min.y + 10}).At(8));
    target.HoverOn();
    ann.Pass(1s);

    // The panel is nearly opaque, so the name must be drawn after it.
    const auto& drawn = Service<UiSystem>().ArrangeScreen();
    const auto first = [&](const std::function<bool(const SceneObject&)>& is) {
        return std::ranges::find_if(drawn,
                                    [&](const UiSystem::Shown& item) { return is(item.rect->object()); });
    };
    const auto name = first([](const SceneObject& object) {
        const auto* text = object.Find<Text>();
        return text && text->text == "A bench";
    });
    // A missing hint needs no check of its own: its index would be the list's full length, which
    // the name's index cannot exceed, so the comparison would fail.
    const auto hint = first([&](const SceneObject& object) { return object.Find<UIQuestActiveHint>(); });
    ASSERT_NE(name, drawn.end());
    EXPECT_GT(name - drawn.begin(), hint - drawn.begin());
}

// A person who has clicked someone moves the pointer up to the Chat button, reads a moment, and clicks.
TEST(HoverText, KeepsANameTagsChatButtonForAPointerThatRestsOnIt) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& ben = day.Join("Ben");
    ben.Teleport(ann.Do([] { return Camera::Main()->object().TransformPoint({0.8F, -1.5F, 7}); }));
    const Vector3 standing = ann.Position();
    const auto onScreen = [&](Vector3 place) {
        const Vector3 seen = ann.Do([&] { return Camera::Main()->WorldToScreen(place); });
        return Vector2{seen.x, seen.y};
    };
    ann.ClickAt(ben.Position() + Vector3::up * 0.6F);
    day.Pass(0.5s);

    // Its box stands on its tail, just over the head, rather than a hand's breadth above it.
    Player& seen = *ben.SeenBy(ann);
    const float foot = ann.Do([&] {
        return RectTransform::Of(seen.object().FindInChildren<UIHoverText>()->object()).ScreenRect().min.y;
    });
    EXPECT_NEAR(foot, onScreen(seen.object().Position() + seen.object().Get<Hoverable>().hoverOffset).y, 16);
    const auto button = FindOnScreen(ann, "Start chat");
    ASSERT_TRUE(button) << ann.VisibleText();
    for (const float share : {0.25F, 0.5F, 0.75F, 1.0F}) {
        ann.hands.MoveMouse(Lerp(onScreen(ben.Position() + Vector3::up * 0.6F), *button, share));
        day.Frame();
    }
    // The button's position was read before this rest, so the click below also needs the tag to
    // have stayed where it was.
    day.Pass(8s);
    ann.hands.Click(*button);
    day.Pass(0.5s);
    EXPECT_THAT(ann.VisibleText(), HasSubstr("Send request"));
    // Neither the click on Ben nor the one on the button may set Ann walking.
    EXPECT_LT(Distance(ann.Position(), standing), 0.1F);
    EXPECT_FALSE(FindOnScreen(ann, "Start chat")) << "the tag stays over the chat";
}

// Walking up to someone just clicked carries their head out of the view; the Chat button must stay in it.
TEST(HoverText, KeepsAPinnedNameTagOnScreenWhileTheViewerWalksUp) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& ben = day.Join("Ben");
    ben.Teleport(ann.Do([] { return Camera::Main()->object().TransformPoint({1.2F, -1.5F, 8}); }));
    const Vector3 seen = ann.Do([&] { return Camera::Main()->WorldToScreen(ben.Position() + Vector3::up); });
    ann.hands.Click({seen.x, seen.y});
    day.Pass(0.2s);
    ASSERT_TRUE(FindOnScreen(ann, "Start chat")) << ann.VisibleText();

    ann.hands.KeyDown("W");
    // Misses are counted rather than asserted one by one, so W is released before the check and a
    // failure tells how many of the 90 frames lacked the button.
    int lost = 0;
    for (int frame = 0; frame < 90; ++frame) {
        day.Frame();
        if (!FindOnScreen(ann, "Start chat")) ++lost;
    }
    ann.hands.KeyUp("W");
    EXPECT_EQ(lost, 0);
}

TEST(HoverText, GoesWithALecturerWhoLeavesFromUnderARestingPointer) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    SceneObject& wren = QuestPlayer(day, ann).Npc("wren");
    const std::string description = wren.Get<Hoverable>().hoverDescription;
    // Every text contains the empty string, so with an empty description the first check on the
    // screen would prove nothing.
    ASSERT_FALSE(description.empty());
    const Vector3 seen = ann.Do([&] { return Camera::Main()->WorldToScreen(wren.Position() + Vector3::up); });
    ann.hands.MoveMouse({seen.x, seen.y});
    day.Pass(0.5s);
    ASSERT_THAT(ann.VisibleText(), HasSubstr(description));

    // The pointer is not moved again, so the text has to go because the lecturer does.
    ann.Do([&] { wren.Get<NPCControl>().SetUserOnline(true); });
    day.Pass(1s);
    EXPECT_THAT(ann.VisibleText(), Not(HasSubstr(description)));
}

TEST(TravelPrompt, OffersTheJourneyAtItsPointAndUncoversTheScreenAfterIt) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    EXPECT_FALSE(FindOnScreen(ann, "Travel"));

    const auto& point = ann.The<TravelPromptZone>().object().Get<TravelToScene>();
    ann.Teleport(point.object().TransformPoint({0, 0, 2}));
    EXPECT_THAT(ann.VisibleText(), HasSubstr("TRAVEL TO\n" + point.connectedTravelToScene->areaName));
    Click(day, ann, {"Travel"});
    day.Pass(5s);
    // The arrival is measured from the landing zone of the connected point, not of the one she
    // left.
    EXPECT_LT(Distance(ann.Position(), point.connectedTravelToScene->landingZone->Position()), 2);
    EXPECT_FALSE(ann.The<UITravelToScene>().fadeCanvasGroup->object().IsActive());
    EXPECT_FALSE(FindOnScreen(ann, "Travel"));
    EXPECT_TRUE(IsFree(ann));
}

}  // namespace
}  // namespace qs
