/*
 * Fills the journal's wardrobe grids and turns clicks, colours and sliders into changes to a
 * working copy of the player's look, wardrobe->profileData. The grids table ties each option to
 * its wardrobe table, profile index, content and highlighter, so one loop or one lookup serves all
 * five. UpdateToMatchUserProfile makes a fresh working copy from a profile, which keeps edits
 * apart from the stored look. EquipWardobeItemFromQuest shows the way back: it starts from the
 * stored look, applies the piece and copies the result into the local profile.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "foundation/account/AccountManager.h"
#include "player/wardrobe/Wardrobe.h"
#include "screens/LocalProfile.h"
#include "screens/journal/UIJournal.h"
#include "screens/journal/UIJournalCustomisationOption.h"

namespace qs {
namespace {

/// A body slider's full travel, in blend weight.
constexpr float curvedRange = 35;
constexpr float fullRange = 100;
constexpr float slimRange = 100;

// Also the step between two pairs of trousers in the outfit index, which UpdateOutfit builds from
// both sliders.
constexpr int shirtCount = 3;

/// One table of pieces, and where the journal shows it.
struct Grid {
    CustomisationOption option;
    Wardrobe::Category category;
    // Pointers to members let the table be constant; they are resolved against the live wardrobe,
    // profile and journal when used.
    Wardrobe::Table Wardrobe::* table;
    // Holds a position in the table above, the same number that a cell carries as its index.
    int ProfileData::* worn;
    Ref<SceneObject> UIJournal::* content;
    Ref<SceneObject> UIJournal::* highlighter;
    int fillers;  ///< Empty cells that complete its last row.
};

// The filler counts are written by hand and not worked out from the tables. If Hair, with its one
// filler, gains a piece, its filler must go to keep the last row even.
constexpr std::array grids{
    Grid{CustomisationOption::Hats, Wardrobe::Hat, &Wardrobe::hatPrefabs, &ProfileData::hatPrefabIndex,
         &UIJournal::SelectionGridContent_Hats, &UIJournal::SelectedItemHighlighter_Hat, 0},
    Grid{CustomisationOption::Glasses, Wardrobe::FacialAccessory, &Wardrobe::facialAccessoriesPrefabs,
         &ProfileData::accessoriesPrefabIndex, &UIJournal::SelectionGridContent_Glasses,
         &UIJournal::SelectedItemHighlighter_Glasses, 13},
    Grid{CustomisationOption::Hair, Wardrobe::Hair, &Wardrobe::hairPrefabs, &ProfileData::hairPrefabIndex,
         &UIJournal::SelectionGridContent_Hair, &UIJournal::SelectedItemHighlighter_Hair, 1},
    Grid{CustomisationOption::Mustache, Wardrobe::Moustache, &Wardrobe::stachePrefabs,
         &ProfileData::stachePrefabIndex, &UIJournal::SelectionGridContent_Mustache,
         &UIJournal::SelectedItemHighlighter_Mustache, 5},
    Grid{CustomisationOption::Beard, Wardrobe::Beard, &Wardrobe::beardPrefabs, &ProfileData::beardPrefabIndex,
         &UIJournal::SelectionGridContent_Beard, &UIJournal::SelectedItemHighlighter_Beard, 3},
};

// Staff may wear everything, whatever the item's own unlock state.
bool MayWear(const WardrobeItem& item) { return AccountManager::staffUser || item.itemUnlocked; }

}  // namespace

// The grids

void UIJournal::PopulateCustomisationGrids(const Shared<ProfileData>& profileData) {
    for (const Grid& grid : grids) {
        int index = 0;
        // Null entries are counted too, so a cell's index equals its place in the table.
        // ChangeOption relies on that when it looks the piece up again.
        for (WardrobeItem* item : (*wardrobe).*grid.table) {
            PopulateCustomisationGridData(*(this->*grid.content), *(this->*grid.highlighter), index++,
                                          grid.option, profileData->faction, item);
        }
        // Fillers go in after the pieces, so they do not shift the positions that the highlighter
        // uses.
        PopulateWithEmpties(grid.fillers, *(this->*grid.content));
    }
    gridPopulationComplete = true;
}

void UIJournal::PopulateCustomisationGridData(SceneObject& content, SceneObject& highlighter, int index,
                                              CustomisationOption option, Faction faction,
                                              WardrobeItem* wardrobeItem) {
    auto& cell = Instantiate(JournalSelectionGridItemPrefab, &content).Get<UIJournalCustomisationOption>();
    cell.uiJournal = this;
    cell.index = index;
    cell.option = option;
    // A null entry is the choice to wear nothing. It gets the blank head and no lock, and the
    // highlighter starts on the first cell.
    if (wardrobeItem) {
        cell.object().name = wardrobeItem->itemName;
        if (wardrobeItem->useSchoolColors) cell.AssignFactionImages(wardrobeItem->factionImages);
        cell.AssignImage(wardrobeItem->itemImage, faction, wardrobeItem->useSchoolColors);
        cell.SetUnlocked(MayWear(*wardrobeItem), faction, wardrobeItem->useSchoolColors);
    } else {
        cell.object().name = "None";
        cell.AssignImage(blankHeadTexture, faction, false);
        UpdateSelectedHighlighter(&highlighter, &content, 0, false, false);
    }
    cell.object().Get<Button>().onClick.Join(cell, &UIJournalCustomisationOption::SelectOption);
    cell.notificationDot.ShowNotificationDot(false);
    // The counter runs on across the grids while index starts again at 0 in each: after a first
    // grid of four pieces, the next grid's first cell is four further on by the counter but has
    // index 0.
    LocalWardobeItems.push_back({wardrobeItemCounter++, index, wardrobeItem, cell, option});
}

void UIJournal::PopulateWithEmpties(int amountOfEmpties, SceneObject& content) {
    for (int i = 0; i < amountOfEmpties; ++i) Instantiate(_emptySwagGridItemPrefab, &content);
}

void UIJournal::CheckCustomisationUnlocks(const Shared<ProfileData>& profileData) {
    for (const LocalWardobeItem& entry : LocalWardobeItems) {
        // The cell for wearing nothing has no item and so no lock to refresh.
        if (!entry.WardrobeItem) continue;
        entry.uIJournalCustomisationOption->SetUnlocked(MayWear(*entry.WardrobeItem), profileData->faction,
                                                        entry.WardrobeItem->useSchoolColors);
    }
}

void UIJournal::UnlockWardobeItem(WardrobeItem& item) {
    for (const LocalWardobeItem& entry : LocalWardobeItems) {
        // Matches by ID and keeps looking, so each cell that shows the item is opened. Only the
        // cells change here: CheckCustomisationUnlocks goes by itemUnlocked, and would lock them
        // again if that were not set.
        if (!entry.WardrobeItem || entry.WardrobeItem->itemID != item.itemID) continue;
        entry.uIJournalCustomisationOption->SetUnlocked(true, LocalProfile()->faction, item.useSchoolColors);
        ShowWardobeItemNotificationDot(*entry.uIJournalCustomisationOption, entry.itemCustomisationOption);
    }
}

// Lights the trail to a new piece at three levels: the cell, its option's group and the Swag
// category. The group keeps a pointer to the cell's dot, so it must not be used after the cell is
// gone.
void UIJournal::ShowWardobeItemNotificationDot(UIJournalCustomisationOption& cell,
                                               CustomisationOption option) {
    cell.notificationDot.ShowNotificationDot(true);
    for (CustomisationNotificationGroup& group : customisationNotificationGroupsList) {
        if (group.customisationOptionType != option) continue;
        group.notificationDots.push_back(&cell.notificationDot);
        group.categorySelectionNotificationDot.ShowNotificationDot(true);
    }
    DotOf(JournalCategory::Swag).ShowNotificationDot(true);
}

// Editing the working copy

void UIJournal::ChangeOption(int index, CustomisationOption option, bool justUi) {
    // Clothing has no grid and goes straight to the outfit change below. An option that is neither
    // in grids nor Clothing is ignored.
    const auto grid = std::ranges::find(grids, option, &Grid::option);
    if (grid != grids.end()) {
        UpdateSelectedHighlighter(this->*grid->highlighter, this->*grid->content, index, false, false);

        // The dresser takes off a hat that does not go with the new hair. A hat only hides such hair, which
        // stays chosen.
        const WardrobeItem* piece = EntryOf((*wardrobe).*grid->table, index);
        const WardrobeItem* hat = EntryOf(wardrobe->hatPrefabs, wardrobe->profileData->hatPrefabIndex);
        // The nested call asks for Hats, so it cannot get back here and ends after one level. It
        // moves only the highlight to the empty entry at 0.
        if (piece && option == CustomisationOption::Hair && !GoTogether(hat, piece))
            ChangeOption(0, CustomisationOption::Hats, true);
    } else if (option != CustomisationOption::Clothing) {
        return;
    }
    // Up to here only highlighters have moved; the working copy is touched below.
    if (justUi) return;

    // Must be set first, because ChangeItemIndexDirect is given a position but no category.
    wardrobe->customiseIndex = grid != grids.end() ? grid->category : Wardrobe::Outfit;
    wardrobe->ChangeItemIndexDirect(index);
    UpdateStaffCustomisationIndex();
}

void UIJournal::SetColourIndex(int index, CustomisationOption option) {
    if (option == CustomisationOption::Skin) {
        UpdateSelectedHighlighter(SelectedItemHighlighter_SkinColor, SkinColorSelection_Content, index, true,
                                  false);
        wardrobe->ChangeSkinColour(index);
    } else if (option == CustomisationOption::Hair) {
        wardrobe->ChangeHairColour(index);
        UpdateSelectedHighlighter(SelectedItemHighlighter_HairColor, HairColorSelection_Content, index, true,
                                  false);
    }
    UpdateStaffCustomisationIndex();
}

// Keeps the slider's value and has the outfit worked out again from both sliders; the 0 passed on
// is not used.
void UIJournal::UpdateShirt(float index) {
    currentShirtIndex = index;
    UpdateOutfit(false, 0);
}

void UIJournal::UpdatePants(float index) {
    currentPantsIndex = index;
    UpdateOutfit(false, 0);
}

void UIJournal::UpdateOutfit(bool useIndex, int index) {
    if (!useIndex) {
        // Anything but exactly 0, 1 or 2 falls back to outfit 0, so the trousers slider has to
        // deliver whole numbers.
        const bool isTrousers = currentPantsIndex == 0 || currentPantsIndex == 1 || currentPantsIndex == 2;
        // Shirt 2 with trousers 1 gives 2 + 1 * 3 = 5; the three shirts of one pair of trousers
        // lie next to each other.
        index = isTrousers ? int(currentShirtIndex + currentPantsIndex * shirtCount) : 0;
    } else if (const int stored = LocalProfile()->shirtPantsIndex;
               stored >= 0 && stored < Wardrobe::outfitCount) {
        const auto [trousers, shirt] = std::div(stored, shirtCount);
        shirtsSlider->SetValue(float(shirt));
        pantsSlider->SetValue(float(trousers));
    }
    wardrobe->ChangeShirtPantsIndex(index);
    UpdateStaffCustomisationIndex();
}

// Slider values are fractions of the full travel: 0.5 is kept as a weight of 17.5. SelectLook
// divides by the same constant to get 0.5 back, so both must use one range.
void UIJournal::SetBodyShapeCurved(float value) {
    SetBodyShape(&ProfileData::bodyShapeCurved, value * curvedRange);
}

void UIJournal::SetBodyShapeFull(float value) {
    SetBodyShape(&ProfileData::bodyShapeFull, value * fullRange);
}

void UIJournal::SetBodyShapeSlim(float value) {
    SetBodyShape(&ProfileData::bodyShapeSlim, value * slimRange);
}

void UIJournal::SetBodyShape(float ProfileData::* shape, float weight) {
    (*wardrobe->profileData).*shape = weight;
    // UpdateBodyShape is handed the mesh but not the weight, so the weight has to be stored before
    // this call.
    wardrobe->UpdateBodyShape(customisationMesh);
    UpdateStaffCustomisationIndex();
}

// Following the stored profile

void UIJournal::SelectLook(const ProfileData& look) {
    // Hats come before Hair in grids. If the hair step moves the hat highlight to the empty entry,
    // no later step puts it back.
    for (const Grid& grid : grids) ChangeOption(look.*grid.worn, grid.option, true);
    bodyCurveSlider->SetValueSilently(look.bodyShapeCurved / curvedRange);
    bodyFullSlider->SetValueSilently(look.bodyShapeFull / fullRange);
    bodySlimSlider->SetValueSilently(look.bodyShapeSlim / slimRange);
    UpdateOutfit(true, look.shirtPantsIndex);
}

void UIJournal::UpdateToMatchUserProfile(const Shared<ProfileData>& profile) {
    // A new object with only the look copied in, so that trying things on does not alter the
    // profile passed in.
    const auto workingCopy = Shared<ProfileData>::New();
    workingCopy->CopyLookFrom(*profile);
    currentFaction = updatedFaction = int(profile->faction);
    wardrobe->UpdateForeignCharacter(workingCopy, customisationMesh, false, false);
    ResetWardrobe(workingCopy);
    OnFactionShown.Raise(profile->faction);
}

void UIJournal::ResetWardrobe(const Shared<ProfileData>& profileInfo) {
    // The colour calls below name no mesh, so the figure to work on is set before them. Going
    // through SetColourIndex also moves the colour highlighters.
    wardrobe->customiseCharacter = customisationMesh;
    SetColourIndex(profileInfo->skinColourIndex, CustomisationOption::Skin);
    SetColourIndex(profileInfo->hairColourIndex, CustomisationOption::Hair);
    wardrobe->ChoosePiecesOf(*profileInfo);
    UpdateStaffCustomisationIndex();
}

void UIJournal::EquipWardobeItemFromQuest(WardrobeItem& wardrobeItem) {
    // From the stored look, so that an edit that was never saved does not come along.
    UpdateToMatchUserProfile(LocalProfile());
    for (const LocalWardobeItem& entry : LocalWardobeItems) {
        // Passes false for justUi, because the working copy itself must change for the copy below
        // to carry the new piece.
        if (entry.WardrobeItem && entry.WardrobeItem->itemID == wardrobeItem.itemID)
            ChangeOption(entry.referenceIndex, entry.itemCustomisationOption, false);
    }
    // Comes after the change and takes the whole look, so the local profile ends up with its
    // former look plus the quest's piece.
    LocalProfile()->CopyLookFrom(*wardrobe->profileData);
    HideStickerPopup();
}

}  // namespace qs
