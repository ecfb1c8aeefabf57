/*
 * Plays through the journal, where a visitor changes name, faculty and look, equips items and
 * collects stickers. Edits stay pending while pages are changed and reach the profile on Save,
 * whereas closing the journal drops them. To prove that something was stored and not just shown,
 * tests quit the visitor and join again under the same name. State that is not on the screen is
 * read inside Do, which runs the code as that visitor.
 */
#include "ScreenTools.h"
#include "engine/device/Browser.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "player/wardrobe/Wardrobe.h"
#include "player/wardrobe/WardrobeCatalogue.h"
#include "screens/journal/UIJournal.h"
#include "support/TestWindow.h"
#include "world/balloons/BalloonPlayer.h"
#include "world/items/AwardSticker.h"
#include "world/items/InventoryManager.h"
#include "world/items/ItemCatalogue.h"
#include "world/items/PassportStickerContainer.h"
#include "world/items/SetItemActionID.h"

namespace qs {
namespace {

// Options for a visitor whose profile already holds these items as gained. The hook keeps its own
// copy of the list, because it runs after this function has returned.
VisitOptions Owning(std::vector<std::string> itemIDs) {
    return {.profile = [itemIDs](ProfileData& profile) {
        for (const std::string& id : itemIDs) {
            profile.itemProgression->itemProgression.push_back(
                Shared<ItemProgress>::New(ItemProgress{.itemID = id, .isGained = true}));
        }
    }};
}

TEST(Journal, SavesNameFacultyAndLookForTheNextStart) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    // Page names and choices are mixed here: a page such as Hair must be opened before a choice on
    // it can be clicked. Sunglasses on the Glasses page, for example, ends as accessory 3 below.
    Click(day, ann,
          {"Journal", "Beret", "Glasses", "Sunglasses", "Hair", "Bob", "Hair colour 6", "Beard", "Walrus",
           "Goatee", "Outfit", "TOP 1", "TROUSERS 2", "Body", "Skin 4", "Curved", "Faculty"});
    day.Join("Ben");  // An arrival is dressed by another dresser.
    TypeInto(ann, "Name", "Annika");
    Click(day, ann, {"Save"});
    day.Pass(1s);
    EXPECT_TRUE(IsFree(ann));

    ann.Quit();
    const ProfileData& saved = day.Join("Ann").Profile();
    EXPECT_EQ(saved.nickname, "Annika");
    EXPECT_EQ(saved.faction, Faction::filmArts);
    // In the order of the clicks' results: Beret 4, Sunglasses 3, Bob 3, hair colour 6, Walrus 2,
    // Goatee 3, outfit 7 and skin 4. Top and trousers share one index, so TOP 1 with TROUSERS 2
    // gives the single 7.
    EXPECT_THAT((std::array{saved.hatPrefabIndex, saved.accessoriesPrefabIndex, saved.hairPrefabIndex,
                            saved.hairColourIndex, saved.stachePrefabIndex, saved.beardPrefabIndex,
                            saved.shirtPantsIndex, saved.skinColourIndex}),
                testing::ElementsAre(4, 3, 3, 6, 2, 3, 7, 4));
}

TEST(Journal, ForgetsAnEditThatWasNotSavedAndRefusesABadName) {
    OpenDay day;
    // Ben has to exist first, or his name would not be taken.
    day.Join("Ben");
    auto& ann = day.Join("Ann");
    Click(day, ann, {"Journal", "Beret", "Faculty"});
    // One name for each ground of refusal: already in use, shorter than three characters, and not
    // permitted. The journal stays open after each, so the next name goes into the same field.
    for (const auto& [name, reason] :
         {std::pair{"Ben", "Username Unavailable"}, {"Al", "3 to 25"}, {"Bigshithead", "not allowed"}}) {
        TypeInto(ann, "Name", name);
        Click(day, ann, {"Save"});
        EXPECT_THAT(ann.VisibleText(), HasSubstr(reason));
    }

    // A backend that cannot answer must not leave the button dead.
    day.internet().backendIsDown = true;
    TypeInto(ann, "Name", "Annika");
    Click(day, ann, {"Save"});
    EXPECT_THAT(ann.TakeErrors(), HasSubstr("Unexpected response for Display Name Check"));
    day.internet().backendIsDown = false;

    // Closing drops the beret, the faculty and the typed name. The Save after reopening must
    // therefore store the old values, and it also shows that the button still works after the
    // failed check.
    Click(day, ann, {"Close", "Journal", "Save"});
    EXPECT_EQ(ann.Profile().nickname, "Ann");
    EXPECT_EQ(ann.Profile().hatPrefabIndex, 0);
    EXPECT_EQ(ann.Profile().faction, Faction::creativeTech);
    EXPECT_TRUE(IsFree(ann));
}

// A cell that only completes a grid's last row must not read as one more, missing choice.
TEST(Journal, AFillerCellShowsThePageBehindIt) {
    OpenDay day;
    // A real window is needed, because the test reads pixels from a screenshot.
    auto& ann = day.Join("Ann", {.window = true});
    Click(day, ann, {"Journal", "Hair"});
    // The filler is the last child of the grid, after the real choices.
    const SceneObject& grid = *ann.The<UIJournal>().SelectionGridContent_Hair;
    const Rect filler = ann.Do([&] { return RectTransform::Of(*grid.Children().back()).ScreenRect(); });
    const Bitmap shot = Screenshot(ann, "journal-hair");
    const Vector2 inside = filler.Centre();
    const Vector2 gap{filler.min.x - 2.5F, inside.y};  // Between it and its neighbour, on the page.
    // The filler's centre is compared with the bare page beside it, with a small tolerance for
    // rounding in the picture.
    EXPECT_THAT(shot.At(int(inside.x), int(inside.y)), IsColour(shot.At(int(gap.x), int(gap.y)), 0.01F));
}

TEST(Journal, MarksAnUnlockedPieceAsNewUntilItsPageIsLeft) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    auto& journal = ann.The<UIJournal>();
    Click(day, ann, {"Journal", "Top Hat", "Save"});
    EXPECT_EQ(ann.Profile().hatPrefabIndex, 0) << "It is locked.";

    ann.Do([] { Wardrobe::localPlayerWardrobe->UnlockItem(*Service<WardrobeCatalogue>().Find("tophat")); });
    // The button that leads to the journal is marked at once, before the journal has been opened.
    EXPECT_TRUE(journal.characterCustomisationButtonNotDot.dotCanvas->IsEnabled());
    Click(day, ann, {"Journal"});
    EXPECT_EQ(journal.customisationNotificationGroupsList[0].notificationDots.size(), 1U);
    // Moving on to Glasses leaves the hat's page and clears its mark, but the chosen hat stays
    // pending until Save.
    Click(day, ann, {"Top Hat", "Glasses"});
    EXPECT_THAT(journal.customisationNotificationGroupsList[0].notificationDots, testing::IsEmpty());
    Click(day, ann, {"Save"});
    EXPECT_EQ(ann.Profile().hatPrefabIndex, 12);
}

TEST(Journal, EquipsAnItemAndAsksBeforeOpeningALink) {
    OpenDay day;
    auto& ann = day.Join("Ann", Owning({"coffeecoupon", "prospectus", "skateboard"}));
    const auto item = [&](const char* id) {
        return ann.Do([&] { return Service<ItemCatalogue>().Find(id); });
    };
    ann.Do([&] { InventoryManager::Instance()->RemoveItem(*item("coffeecoupon")); });

    Click(day, ann, {"Journal", "Stuff", item("prospectus")->item.itemName});
    // A reference to the browser's own list, so the page opened further down shows up in it
    // without asking again.
    const auto& opened = ann.Do([]() -> auto& { return Service<QuietBrowser>().opened; });
    EXPECT_THAT(opened, testing::IsEmpty());
    Click(day, ann, {"Open link", "Back", item("skateboard")->item.itemName});
    EXPECT_EQ(opened.size(), 1U);
    EXPECT_TRUE(IsFree(ann));
    // The highlighter is moved into the cell of the selected item, so the object two levels above
    // it bears the item's name.
    EXPECT_EQ(ann.The<UIJournal>().SelectedItemHighlighter_Inventory->Parent()->Parent()->name,
              item("skateboard")->item.itemName);
}

TEST(Journal, KeepsWhatTheHandHoldsAndTheBagShowsTogetherAfterASave) {
    OpenDay day;
    auto& ann = day.Join("Ann", Owning({"popper"}));
    // Whether the hand shows it, and whether the bag does.
    const auto holds = [&] {
        return ann.Do([&] {
            const ItemContainer& popper = Service<ItemCatalogue>().Get("popper");
            const SetItemActionID& hand = *ann.player().actionIDItems;
            // The hand counts as showing the popper when one of its current entries has the
            // popper's action and an active object. The balloon player's own popper must be active
            // as well.
            const bool shown = std::ranges::any_of(hand.currentItems, [&](int index) {
                const auto& entry = hand.itemIDs[std::size_t(index)];
                return entry.actionID == popper.item.actionID && entry.itemGameObject->IsActiveInHierarchy();
            });
            return std::pair{shown && ann.player().balloonPlayer->popper->object().IsActiveInHierarchy(),
                             popper.isEquipped()};
        });
    };
    const std::string popper = ann.Do([] { return Service<ItemCatalogue>().Get("popper").item.itemName; });
    Click(day, ann, {"Journal", "Stuff", popper});
    EXPECT_EQ(holds(), std::pair(true, true));

    // An arrival and a save that changes hat, faculty and name come in between; neither may part
    // the hand from the bag.
    day.Join("Ben");
    Click(day, ann, {"Journal", "Beret", "Faculty"});
    TypeInto(ann, "Name", "Annika");
    Click(day, ann, {"Save"});
    day.Pass(1s);
    EXPECT_EQ(holds(), std::pair(true, true));
}

TEST(Journal, CountsAsOneScreenAndRestoresTheBlockWhenStickersPopInARow) {
    OpenDay day;
    auto& ann = day.Join("Ann");
    // The second sticker comes 0.2 s after the first, so two popups follow each other closely on
    // an open journal.
    for (int i = 0; i < 2; ++i) {
        ann.Do([] {
            UIJournal::Instance()->PopupPassportUI(
                AwardSticker(StickerType::XP_5, Faction::filmArts, "Well done"));
        });
        day.Pass(0.2s);
    }
    day.Pass(2s);
    // A pop that is cut short by the next must not leave the container at some size in between.
    EXPECT_EQ(ann.The<UIJournal>().passportStickerContainers[0]->object().LocalScale(), Vector3::one);

    EXPECT_FALSE(FindOnScreen(ann, "Previous page"));
    Click(day, ann, {"Next page"});
    EXPECT_THAT(ann.VisibleText(), HasSubstr("Pages 3 and 4"));
    Click(day, ann, {"Close"});
    // Two popups opened the journal, yet one Close has to free the avatar.
    EXPECT_TRUE(IsFree(ann));

    ann.Quit();
    // Both stickers are alike in kind, faculty and text, and both must still be there in the next
    // session.
    EXPECT_EQ(day.Join("Ann").The<UIJournal>().passportStickerContainers[0]->stickerInfos.size(), 2U);
}

}  // namespace
}  // namespace qs
