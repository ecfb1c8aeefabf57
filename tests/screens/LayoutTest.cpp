/*
 * Opens nearly every kind of screen with real fonts, in a wide and an upright window, and expects
 * no layout faults on them. The Layout fixture holds one newcomer whose session runs through all
 * its parts in a fixed order: each part closes what it opened, so that the next finds its buttons.
 * Visit clicks its way to a screen and Check photographs and tests it. Two separate tests cover
 * overlaps on a phone: the login streak with a speech bubble, and the travel prompt with the touch
 * controls.
 */
#include "ScreenTools.h"
#include "campus/GroundPlan.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/services/UIVersionOutOfDate.h"
#include "player/touch/DragControls.h"
#include "player/touch/UIOnScreenControl.h"
#include "screens/journal/UIJournal.h"
#include "screens/menus/UILoginStreak.h"
#include "screens/tips/TipManager.h"
#include "screens/widgets/UITravelToScene.h"
#include "support/TestWindow.h"
#include "support/game/QuestPlayer.h"
#include "world/LocalPlayer.h"
#include "world/items/AwardSticker.h"
#include "world/items/ItemCatalogue.h"

namespace qs {
namespace {

// 25 characters, the longest name the journal accepts, to fill the places where a name is shown.
constexpr const char* longName = "Wilhelmina Worthington-Wu";

/// Walks through the screens with real fonts. Set QUARRYSTONE_SHOTS to keep the pictures.
class Layout : public testing::TestWithParam<Vector2> {
protected:
    void SetUp() override { ShowWorld(false); }

    /// Drawing the campus in every frame would take minutes.
    void ShowWorld(bool shown) {
        // Inactive cameras are included, so that one switched on later does not draw the campus
        // either. Cameras that draw into a target are left as they are.
        for (Camera* camera : ann.Do([] { return FindAllInScene<Camera>(Inactive::Include); })) {
            if (camera->target) continue;
            // Hiding empties the layer mask and clears to black, which keeps the screens on a
            // plain ground. Showing sets all layers rather than an earlier mask.
            camera->cullingMask = shown ? allLayers : 0;
            camera->background = shown ? std::nullopt : std::optional(Colour::black);
        }
    }

    // Draws the world just for the picture, then hides it again whatever state it was in before.
    // The faults are compared after that, with the name of the step in the message.
    void Check(const std::string& name) {
        ShowWorld(true);
        Screenshot(ann, Format("{}x{}-{}", GetParam().x, GetParam().y, name));
        ShowWorld(false);
        EXPECT_EQ(LayoutFaults(ann), "") << name;
    }

    // Clicks all labels in turn but checks only the screen after the last, which also names the
    // picture: Back, Credits is kept as Credits. The list must not be empty, since its last
    // element is read without a test.
    void Visit(std::initializer_list<std::string_view> labels) {
        Click(day, ann, labels);
        Check(std::string(std::data(labels)[labels.size() - 1]));
    }

    void CheckOnboarding();
    void CheckJournal();
    void CheckMenu();
    void CheckChat();
    void CheckPhotoMode();

    // Must be declared before ann, whose initialiser uses it; members are initialised in the order
    // of their declaration.
    OpenDay day{{.serverMessages = true}};
    Visitor& ann = day.Connect("Ann", {.screen = GetParam(), .window = true, .tips = true, .newcomer = true});
};

void Layout::CheckOnboarding() {
    // Each step is checked before Next is clicked, because Next takes it away.
    for (const char* step : {"Welcome", "Controls", "Goals"}) {
        Check(step);
        Click(day, ann, {"Next"});
    }
    TypeInto(ann, "New name", longName);
    day.Pass(0.2s);
    Check("Name");
    Visit({"Choose my look"});
    Visit({"Hair", "Bob"});
    Visit({"Save"});
    Visit({"Show tips"});
    Visit({"Say cheese"});
    Click(day, ann, {"Close video", "Close tips"});
    day.Pass(0.6s);
    Check("Message");
    Click(day, ann, {"Dismiss"});
    day.Pass(0.6s);
}

void Layout::CheckJournal() {
    Visit({"Journal", "Stuff"});
    // Fills the bag and the passport, so that the pages are checked with content in them.
    ann.Do([] {
        for (const char* id : {"skateboard", "dashshoes", "balloon", "popper", "notepad", "prospectus",
                               "coffeecoupon", "3dprintcoupon", "popcorncoupon"})
            UIJournal::Instance()->AddInventoryItem(*Service<ItemCatalogue>().Find(id), false);
        // Counts down from the last kind of sticker to 0. The remainder keeps the faculty within
        // range when there are more kinds than faculties: a kind equal to facultyCount gets
        // faculty 0.
        for (int kind = int(StickerType::Stickers); kind >= 0; --kind)
            AwardSticker(StickerType(kind), Faction(kind % facultyCount), "Well done");
    });
    Visit({"Faculty"});
    Visit({ann.Do([] { return Service<ItemCatalogue>().Find("prospectus")->item.itemName; })});
    Visit({"Back", "Passport"});
    Visit({"Next page"});
    for (const char* page : {"Glasses", "Beard", "Outfit", "Body"}) Visit({page});
    Click(day, ann, {"Close"});
}

void Layout::CheckMenu() {
    Visit({"Menu"});
    Visit({"Settings"});
    Visit({"Display"});
    Visit({"Back", "Credits"});
    Visit({"Back", "Staff sign-in"});
    Visit({"Back", "Reset profile"});
    // The reset is declined, as the steps after it go on with this profile.
    Visit({"Keep it", "Take a break"});
    Click(day, ann, {"Resume"});

    // Calls up the tip and forces the streak to full opacity, so that both are on the screen
    // together without waiting for either to come by itself.
    ann.Do([] { TipManager::Instance()->ShowTipByIndex(0); });
    ann.The<UILoginStreak>().canvasGroup->alpha = 1;
    day.Pass(0.3s);
    Check("Tip and streak");
    ann.The<UILoginStreak>().canvasGroup->alpha = 0;
    Click(day, ann, {"Close tip"});
}

void Layout::CheckChat() {
    // Another name of 25 characters, this time for the sender shown in the chat.
    auto& ben = day.Join("Benedict Wembley-Marrowby");
    day.Pass(0.6s);
    // The day has server messages, so Ben too must dismiss his before he can act.
    Click(day, ben, {"Dismiss"});
    ben.Teleport(ann.Position() + Vector3{0.6F, 0, -2});
    BeginChat(day, ben, ann);
    Click(day, ben, {"Send request"});
    Check("Invitation");
    Click(day, ann, {"Accept"});
    Send(day, ben, "Write a message", "Have you seen the robots? They are upstairs, next to the animators.");
    Send(day, ann, "Write a message", "Not yet!");
    // A long address has no spaces to break at, which strains the line more than the sentence
    // before it.
    Send(day, ben, "Write a message", "Look at www.larkmoor.example/a-long-address/that-goes-on/and-on");
    Check("Direct chat");
    Click(day, ann, {"Minimise", "Chat"});
    Send(day, ann, "Chat line", "Hello everyone, where is the photography lecturer?");
    Check("Global chat");
    Click(day, ann, {"Chat"});
}

void Layout::CheckPhotoMode() {
    UnlockCamera(ann);
    Visit({"Camera"});
    Click(day, ann, {"Take photo"});
    day.Pass(0.6s);
    // The world is drawn from here so that the photo need not show plain black. The Check within
    // Visit hides it again.
    ShowWorld(true);
    day.Pass(0.7s);
    Visit({"Save"});
    Click(day, ann, {"Close photo", "Leave photo mode"});
}

TEST_P(Layout, OfNoScreenIsClipped) {
    // Connect does not wait for the arrival as the other parts need it, so nothing is clicked
    // before the visitor is in the world.
    ASSERT_TRUE(day.Await([&] { return ann.IsInWorld(); }));
    day.Pass(1s);
    CheckOnboarding();
    CheckJournal();
    CheckMenu();
    CheckChat();
    CheckPhotoMode();
    ann.Teleport(ann.The<TravelPromptZone>().object().TransformPoint({0, 0, 2}));
    Check("Travel");
    ann.Teleport(plan::albumMarker.position + Vector3{0, 0, 2});
    Check("Album");
    // Comes last, because no step here closes this notice.
    ann.Do([] { UIVersionOutOfDate::Instance()->ShowOutOfDate(); });
    Check("Out of date");
}

// The login streak comes a moment after a newcomer's first click on Wren, just where her bubble opens on a
// phone.
TEST(Bubbles, TheLoginStreakGivesWayToWrensFirstLine) {
    OpenDay day;
    Visitor& ann = day.Connect(
        "Ann",
        {.settings = {{"platform", "android"}}, .screen = {540, 960}, .window = true, .newcomer = true});
    ASSERT_TRUE(day.Await([&] { return ann.IsInWorld(); }));
    day.Pass(1s);
    Click(day, ann, {"Next", "Next", "Next"});
    TypeInto(ann, "New name", "Quill");
    day.Pass(1s);
    Click(day, ann, {"Choose my look", "Save", "Let's go"});

    ann.ClickAt(QuestPlayer(day, ann).Npc("wren").Position() + Vector3::up);
    bool streakShown = false;
    // Ten looks half a second apart cover five seconds. The flag remembers a streak that has
    // already faded, and the layout is tested at every look, so an overlap in passing is found
    // too.
    for (int look = 0; look < 10; ++look) {
        day.Pass(0.5s);
        streakShown = streakShown || ann.The<UILoginStreak>().canvasGroup->alpha > 0;
        EXPECT_EQ(LayoutFaults(ann), "") << look;
    }
    EXPECT_THAT(ann.VisibleText(), HasSubstr("When the ring has filled"));
    EXPECT_TRUE(streakShown) << "the streak did not come while the bubble was open";
}

// Upright, the touch controls stand at the foot of the screen, where the travel prompt comes on a desktop;
// above them, the prompt is still below the avatar's head.
TEST(HudOverlaps, TheTravelPromptStandsClearOfTheTouchControlsAndTheAvatarsHead) {
    OpenDay day;
    Visitor& ann = day.Join("Ann", {.settings = {{"platform", "android"}}, .screen = {540, 960}});
    // Two metres from the zone along its own z axis, which brings up the prompt.
    ann.Teleport(ann.The<TravelPromptZone>().object().TransformPoint({0, 0, 2}));
    day.Pass(1s);
    ASSERT_TRUE(FindOnScreen(ann, "Travel"));
    ann.Do([&] {
        const Rect travel = RectTransform::Of(ann.The<UITravelToScene>().canvas->object()).ScreenRect();
        for (const DragControl* control : FindAllInScene<DragControl>()) {
            // Controls that are not active are not on the screen and cannot be overlapped.
            if (!control->object().IsActiveInHierarchy()) continue;
            const Rect well = RectTransform::Of(*control->object().Parent()).ScreenRect();
            EXPECT_FALSE(HasArea(Intersection(travel, well))) << control->object().name;
        }
        for (const UIOnScreenControl* jump : FindAllInScene<UIOnScreenControl>()) {
            if (!jump->object().IsActiveInHierarchy()) continue;
            const Rect face = RectTransform::Of(jump->object()).ScreenRect();
            EXPECT_FALSE(HasArea(Intersection(travel, face))) << jump->object().name;
        }
        // The middle of the head, of a figure 1.2 m tall.
        const Vector3 head = Camera::Main()->WorldToScreen(LocalPlayerPosition() + Vector3::up * 0.95F);
        // The head is projected to a point on the screen, and the prompt's rectangle must not
        // contain it.
        EXPECT_FALSE(travel.Contains({head.x, head.y})) << "over the avatar's head";
    });
}

// The whole walk runs once wide and once upright; the size also begins each picture's name, as in
// 960x540-Welcome.
INSTANTIATE_TEST_SUITE_P(Screens, Layout, testing::Values(Vector2{960, 540}, Vector2{540, 960}));

}  // namespace
}  // namespace qs
