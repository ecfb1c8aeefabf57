/*
 * Tests how items reach a visitor and what becomes of them: finds, reward popups, coupons, held
 * items and passport stickers. The tests up to the `Items` alias run an OpenDay with joined
 * visitors, act through clicks or deep links, let time pass, and then read the profile or the
 * visible text. Those on the `Items` fixture build single components on one peer, without a
 * server. A reward is shown in a popup first, and its XP is paid on Continue, so the order of
 * clicks and waits matters throughout.
 */
#include <algorithm>

#include "campus/figure/Dressers.h"
#include "campus/world/Passport.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/device/Browser.h"
#include "engine/device/DeepLinks.h"
#include "engine/navigation/Navigation.h"
#include "foundation/profile/Faction.h"
#include "foundation/profile/ProfileData.h"
#include "player/avatar/Player.h"
#include "player/wardrobe/WardrobeItem.h"
#include "screens/journal/UIJournal.h"
#include "support/TestInput.h"
#include "support/TestPeer.h"
#include "support/TestUi.h"
#include "support/game/OpenDay.h"
#include "support/game/Visitor.h"
#include "world/Stories.h"
#include "world/interactables/Interactable.h"
#include "world/items/InventoryManager.h"
#include "world/items/ItemCatalogue.h"
#include "world/items/PassportStickerContainer.h"
#include "world/items/PassportStickerData.h"
#include "world/items/PassportStickerInfoPopup.h"
#include "world/items/SetItemActionID.h"

namespace qs {
namespace {

using namespace testing;

// Takes the link without its scheme, as in "item?notepad". The wait afterwards gives the client
// and server time to act on it, so that callers can check the outcome or send the next link at
// once.
void OpenDeepLink(OpenDay& day, Visitor& visitor, const std::string& link) {
    visitor.Do([&] { Service<DeepLinks>().Deliver("quarrystone://" + link); });
    day.Pass(0.6s);
}

TEST(Finds, EveryLinkGivenToAClientThatIsStillStartingIsFollowedInTurn) {
    OpenDay day;
    auto& ann = day.Join(
        "Ann", {.arguments = {"quarrystone://item?coffeecoupon", "quarrystone://item?popcorncoupon"}});
    // Both links were on the command line at launch, before the client had a world to use them in.
    // ElementsAre also checks their order.
    day.Pass(1s);
    EXPECT_THAT(ann.Do([] { return InventoryManager::Instance()->GetGainedItemsID(); }),
                ElementsAre("coffeecoupon", "popcorncoupon"));
}

TEST(Finds, ATreeGivesItsHatAtTheThirdShakeAndPaysOnContinue) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    const SceneObject& tree =
        Named(ann, "Tree with " + ann.Do([] { return WardrobePiece("propellerhat").itemName; }));
    for (int shake = 0; shake < 3; ++shake) {
        // This runs before each click, so it sees the state after none, one and two shakes. A
        // popup that came too early would fail here.
        EXPECT_THAT(ann.VisibleText(), Not(HasSubstr("Look what you got!")));
        WalkUpAndClick(day, ann, tree, 1.5F);
    }
    EXPECT_THAT(ann.Profile().wardrobeUnlocks->itemIDs, ElementsAre("propellerhat"));
    // The hat is unlocked as soon as the popup shows, but the XP waits for Continue. Reading 0
    // here and 10 below tells the two steps apart.
    EXPECT_EQ(ann.Profile().XP, 0);

    ann.ClickOn("Continue");
    day.Pass(1s);
    EXPECT_EQ(ann.Profile().XP, 10);
}

TEST(Finds, ALinkItemAsksBeforeItOpensItsPage) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    WalkUpAndClick(day, ann, Named(ann, "Prospectus"));
    auto& confirmation = ann.The<UIJournal>().openUrlConfirmationWindow_ConfirmButton;
    // The confirm button exists from the start, so its label can be read while it is hidden. It
    // must not be on screen until Continue has closed the reward popup.
    EXPECT_FALSE(FindOnScreen(ann, confirmation->label->text));
    ann.ClickOn("Continue");
    day.Pass(1s);
    ann.ClickOn(confirmation->label->text);
    EXPECT_THAT(ann.Get<QuietBrowser>().opened, ElementsAre(EndsWith("/index.html")));
}

TEST(Finds, EachCanBeWalkedUpTo) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    // Makes Ann the current peer for the whole test, so the bare scene searches and Service calls
    // below refer to her client.
    const Peer::Scope scope(ann);
    for (Interactable* find : FindAllInScene<Interactable>()) {
        const Vector3 place = find->object().Position();
        const bool isFind = find->object().Root().name == "World objects";
        if (!isFind || place == plan::treeHouse) continue;  // That one takes the moving platform.
        const auto path = Service<Navigation>().FindPath(plan::start.position, place).corners;
        // Stops the test before path.back(), which is undefined on an empty path.
        ASSERT_FALSE(path.empty()) << find->object().name;
        // A path may end short of the object, as long as it ends within reach of a click. Both
        // sides are squared distances, so no root is needed.
        EXPECT_LT(SqrDistance(path.back(), place), find->InteractionRadiusSqr()) << find->object().name;
    }
}

TEST(RewardPopup, ShowsTwoRewardsInTurnAndPaysBoth) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    // The two stand side by side, and the server pays for each only beside it.
    ann.Teleport(plan::nooks[2].position);
    OpenDeepLink(day, ann, "item?prospectus");
    // Sent while the first popup is still open, so the second reward has to wait its turn and must
    // not replace the first.
    OpenDeepLink(day, ann, "item?notepad");
    for (const char* name : {"Prospectus", "Note pad"}) {
        EXPECT_THAT(ann.VisibleText(), HasSubstr(name));
        ann.ClickOn("Continue");
        day.Pass(1s);
    }
    // The history holds one signature for each item, and the XP below is the sum of both rewards.
    EXPECT_THAT(ann.Profile().XPHistory->signatures, UnorderedElementsAre("item:prospectus", "item:notepad"));
    EXPECT_EQ(ann.Profile().XP, 30);
}

// Equip says that it is done once pressed, and keeps its room: else the card would shrink and Continue slip
// from under the pointer.
TEST(RewardPopup, KeepsContinueUnderThePointerWhenEquipIsPressed) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    OpenDeepLink(day, ann, "item?skateboard");
    // The place is remembered before Equip is pressed, and the last click goes to that spot and
    // not to the label. If the card changed its layout, that click would miss and the popup would
    // stay.
    const std::optional<Vector2> before = FindOnScreen(ann, "Continue");
    ASSERT_TRUE(before);
    ann.ClickOn("Equip");
    day.Pass(0.2s);
    EXPECT_FALSE(FindOnScreen(ann, "Equip"));
    EXPECT_THAT(ann.VisibleText(), HasSubstr("Equipped"));
    ann.ClickOn("Equipped");
    day.Pass(0.2s);
    EXPECT_THAT(ann.VisibleText(), HasSubstr("Look what you got!")) << "it is inert";
    ClickAt(ann, *before);
    day.Pass(1s);
    EXPECT_THAT(ann.VisibleText(), Not(HasSubstr("Look what you got!")));
}

TEST(Coupons, RedeemingTurnsAHeldCouponIntoOneSticker) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    // Returns a copy of the list as it stands at the time of the call, so each use below sees the
    // current state.
    const auto stickers = [&] {
        return ann.Profile().passportStickerProgression->passportStickerProgression;
    };
    // Redeeming a coupon that she does not hold must do nothing. Otherwise the sticker count
    // further down would be 2.
    OpenDeepLink(day, ann, "redeem?coffeecoupon");
    EXPECT_THAT(ann.VisibleText(), Not(HasSubstr("Coffee coupon")));

    OpenDeepLink(day, ann, "item?coffeecoupon");
    ToggleItem(ann, "coffeecoupon");
    OpenDeepLink(day, ann, "redeem?coffeecoupon");
    EXPECT_THAT(HeldActions(ann.player()), IsEmpty());
    // The coupon is already spent when Equip is pressed. The press must not put it back into her
    // hand, which the last check confirms.
    ann.ClickOn("Equip");
    ann.ClickOn("Continue");
    day.Pass(2s);
    ASSERT_EQ(stickers().size(), 1U);
    EXPECT_EQ(stickers()[0]->description, "Coffee redeemed at Cafeteria");
    EXPECT_FALSE(ItemOf(ann, "coffeecoupon").item.isGained);
    EXPECT_THAT(HeldActions(ann.player()), IsEmpty());
}

TEST(Coupons, TheBalloonLinkGivesOneAttendanceSticker) {
    OpenDay day;
    auto& ann =
        day.Join("Ann", {.profile = [](ProfileData& profile) { profile.faction = Faction::filmArts; }});
    OpenDeepLink(day, ann, "redeem?balloon");
    ann.ClickOn("Continue");
    // The second link comes after the first reward has been accepted, and must not add another
    // sticker. The sticker's type follows from the faction that the profile was given on joining.
    OpenDeepLink(day, ann, "redeem?balloon");
    const auto& stickers = ann.Profile().passportStickerProgression->passportStickerProgression;
    ASSERT_EQ(stickers.size(), 1U);
    EXPECT_EQ(stickers[0]->stickerType, StickerType::Balloon_Attend_FA);
}

TEST(Inventory, ALoadKeepsEveryItemAndALateJoinerSeesWhatIsHeld) {
    OpenDay day;
    auto& ann = day.Join("Ann", Owning({"rocket"}, {"skateboard", "paintbrush"}));
    // Runs the handler for a received profile once more. The three items must still count 3
    // afterwards, neither doubled nor dropped.
    ann.Do([&] { ann.player().PlayerProfileReceived(); });
    day.Pass(1s);
    EXPECT_EQ(ann.Profile().itemProgression->itemProgression.size(), 3U);
    EXPECT_THAT(HeldActions(ann.player()), UnorderedElementsAre(6, 14));

    // Held actions go from 6 and 14 to 6 and 20. The skateboard, 6, is put away and taken out
    // again, while the rocket, 20, takes the place of the paintbrush, 14.
    ToggleItem(ann, "rocket");
    ToggleItem(ann, "skateboard");
    ToggleItem(ann, "skateboard");
    EXPECT_THAT(ann.The<InventoryManager>().GetEquippedItemsID(), ElementsAre("rocket", "skateboard"));
    // Ben joins after the changes, so he saw none of them happen and must get the held items from
    // the state that the server passes to a newcomer.
    auto& ben = day.Join("Ben");
    day.Pass(1s);
    EXPECT_THAT(HeldActions(*ann.SeenBy(ben)), UnorderedElementsAre(6, 20));
}

using Items = PeerTest;

TEST_F(Items, TheWildcardsSpareOnlyWhatTheyShould) {
    using enum Player::TriggerActionType;
    // Active IDs are indices into itemIDs, not action IDs: index 0 holds action 6, index 1 action
    // 8 and index 2 action 9.
    auto& held = CreateObject("Avatar").Add<SetItemActionID>();
    held.itemIDs.emplace_back(nullptr, 6).canBeRemovedByOtherItems = false;
    held.itemIDs.emplace_back(nullptr, 8);
    held.itemIDs.emplace_back(nullptr, 9);

    // 3 and -1 are no valid indices and are dropped, which leaves 0 and 1. Toggling action 9 then
    // adds index 2 and removes index 1, but index 0 stays because other items may not remove it.
    held.SetActiveIDs({0, 3, -1, 1});
    held.SetActionID(9, Toggle, true);
    EXPECT_THAT(held.GetActiveIDs(), ElementsAre(0, 2));
    // Disabling action 0 clears index 2 and spares the protected index 0. Disabling -1 below
    // clears that one too.
    held.SetActionID(0, Disable, false);
    EXPECT_THAT(held.GetActiveIDs(), ElementsAre(0));
    held.SetActionID(-1, Disable, true);
    EXPECT_THAT(held.GetActiveIDs(), IsEmpty());
}

// Slot 0 is the whole page, 1 and 2 are its halves and 3 to 6 its quarters; half 1 covers 3 and 4,
// half 2 covers 5 and 6. In "HQHQQ" the half takes 1, the quarter takes 5, the next half finds no
// free half and is refused, a quarter takes 6 and the last one finds no room.
TEST_F(Items, StickersNeverOverlap) {
    // Whole, Half and Quarter are offered in turn; the slots count as in `images`.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"QQQQQH", {3, 4, 5, 6}}, {"QHQQ", {3, 2, 4}}, {"HHQH", {1, 2}},
        {"HQHQQ", {1, 5, 6}},     {"QW", {3}},         {"WQH", {0}},
        {"QQHQ", {3, 4, 2}},
    };
    PassportStickerContainer* page = nullptr;
    Build([&] { page = &BuildStickerContainer(Ui::Screen(CreateObject("Book")).Child().Size(150, 150)); });
    for (const auto& [offered, expected] : cases) {
        page->ClearAllImages();
        for (const char size : offered) {
            if (size == 'W') page->Add2x2({}, "", "", true);
            if (size == 'H') page->Add2x1({}, "", "", true);
            if (size == 'Q') page->Add1x1({}, "", "", true, Faction::guest);
        }
        std::vector<int> filled;
        for (const auto& info : page->stickerInfos) {
            // Turns a sticker's image into its slot number by comparing pointers. The numbers stay
            // in the order of stickerInfos, so {3, 2, 4} is not the same as {2, 3, 4}.
            filled.push_back(int(std::ranges::find(page->images, info.linkedImage.Get(), &Ref<Image>::Get) -
                                 page->images.begin()));
        }
        EXPECT_EQ(filled, expected) << offered;
    }
}

TEST_F(Items, AStickersBubbleStaysOnScreenAndShowsItsTextLiterally) {
    PassportStickerInfoPopup* bubble = nullptr;
    Build([&] { bubble = &BuildStickerInfoPopup(Ui::Screen(CreateObject("Book"))); });
    for (const float x : {5.0F, 1275.0F}) {
        bubble->ShowPopup("2026-03-14", "<b>Coffee</b> redeemed", {x, 300});
        peer.Frame();
        EXPECT_EQ(LayoutFaults(peer), "");
        // Close to a side the bubble has to shift to stay on screen, but its arrow must still
        // point within a pixel of the sticker.
        EXPECT_NEAR(bubble->arrow->ScreenPosition().x, x, 1);
        // Tags in the description must appear as plain characters, while no size markup may show
        // up as text.
        EXPECT_THAT(VisibleText(peer), AllOf(HasSubstr("<b>Coffee</b>"), Not(HasSubstr("size"))));
    }
}

TEST_F(Items, AStickersBubbleOutlastsTheTapThatShowsItButNotTheMouseThatLeaves) {
    PassportStickerContainer* page = nullptr;
    Build([&] {
        const Ui screen = Ui::Screen(CreateObject("Book"));
        page = &BuildStickerContainer(screen.Child().Size(300, 300));
        // The popup is not handed to the container, which has to find it by itself when a sticker
        // is pressed.
        BuildStickerInfoPopup(screen);
    });
    page->Add2x2({}, "2026-03-14", "Coffee redeemed", true);
    peer.Frame();
    const Vector2 sticker = page->_2x2Image->rect().ScreenRect().Centre();
    TestInput hands(peer);

    hands.Tap(sticker);
    peer.Frame();
    EXPECT_THAT(VisibleText(peer), HasSubstr("Coffee redeemed"));

    // Unlike a finger, a mouse stays over the sticker after the click, so moving it to the corner
    // counts as leaving and hides the bubble.
    hands.Click(sticker);
    hands.MoveMouse({1, 1});
    EXPECT_THAT(VisibleText(peer), Not(HasSubstr("Coffee redeemed")));
}

TEST_F(Items, AFaultyCatalogueNamesTheEntryAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("id": "a")", "ID of its own"},
        {R"("id": "b", "interaction": "Equip", "actionID": 13)", "carrying and driving"},
        {R"("id": "b", "interaction": "URL", "link": "file:///etc/passwd")", "http or https"},
        {R"("id": "b", "colour": "red")", "colour"},
    };
    for (const auto& [fields, reason] : cases) {
        // Holds the fields that both entries share. The entry at index 0 is valid, so the error
        // must name items[1] and can come only from the fields of the case.
        const std::string common = R"({"name": "", "description": "", "model": "duck", )";
        const Json json =
            Json::Parse(R"({"items": [)" + common + R"("id": "a"}, )" + common + fields + "}]}");
        EXPECT_THAT([&] { ItemCatalogue{json}; },
                    ThrowsMessage<JsonError>(AllOf(HasSubstr("items[1]"), HasSubstr(reason))));
    }
}

}  // namespace

}  // namespace qs
