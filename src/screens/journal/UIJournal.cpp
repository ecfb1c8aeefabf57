/*
 * Runs the journal: its opening and closing fades, its categories and Swag sub-pages, and the dots
 * that mark new things. Opening loads the stored profile into the preview and turns to the first
 * page; closing fades out first and leaves the rest to FinishClosing. The current and previous
 * category, and likewise sub-page, are kept side by side so that a turn can tell which page was
 * left and clear its dots. A dot is lit on the thing itself, on its sub-page or category and on
 * the opening button, and lists of plain pointers tie these together without owning them.
 */
#include "screens/journal/UIJournal.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/account/AccountManager.h"
#include "foundation/profile/UserProfile.h"
#include "foundation/ui/UICanvasScalerOrientation.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITween.h"
#include "player/actions/UICharacterActions.h"
#include "player/avatar/Player.h"
#include "player/wardrobe/SkeletonConnections.h"
#include "player/wardrobe/Wardrobe.h"
#include "screens/LocalProfile.h"
#include "world/items/PassportStickerContainer.h"

namespace qs {
namespace {

constexpr float fadeSeconds = 0.1F;
// Matches no sibling index, so highlighting it leaves the sub-page buttons deselected.
constexpr int noSubPage = -1;

void HideAndForget(std::vector<NotificationDot*>& dots) {
    for (NotificationDot* dot : dots) dot->ShowNotificationDot(false);
    dots.clear();
}

}  // namespace

void UIJournal::OnCreate() {
    journalTab = this;
    canvasGroup = object().Find<CanvasGroup>();

    // The blocks are gathered in reading order, both pages of a spread before the next spread.
    // With two blocks a page, the first spread's A page gives 0 and 1, its B page 2 and 3, and the
    // next A page 4 and 5. Parent B needs at least as many pages as parent A, as at() throws
    // otherwise.
    for (std::size_t spread = 0; spread < passportStickerPagesParentA->Children().size(); ++spread) {
        for (const SceneObject* pages : {passportStickerPagesParentA, passportStickerPagesParentB}) {
            for (const SceneObject* block : pages->Children().at(spread)->Children())
                passportStickerContainers.emplace_back(block->Get<PassportStickerContainer>());
        }
    }

    for (const CustomisationOption option : subPages) ClearGroupDots(option);
    for (NotificationDot& dot : journalCategoryNotificationDots) dot.ShowNotificationDot(false);
    characterCustomisationButtonNotDot.ShowNotificationDot(false);
}

void UIJournal::OnEnable() {
    Listen(UICharacterActions::OnCustomisationActivated, [this] {
        // The same event also serves the plain look editor, so the journal answers only when the
        // action bar is meant to open it.
        if (openedByActionBar) CustomisationActive();
    });
    Listen(Player::OnProfileDataLoaded, &UIJournal::ProfileDataLoaded);
    Listen(Wardrobe::OnWardrobeItemUnlocked, &UIJournal::UnlockWardobeItem);
    Listen(UICanvasScalerOrientation::OnScreenOrientationChanged, &UIJournal::OrientationChanged);
    Listen(Player::OnPlayerDisconnected, [this](Player& player) {
        if (player.IsLocalPlayer()) CustomisationInactive();
    });
}

void UIJournal::OnStart() {
    OrientationChanged(UICanvasScalerOrientation::orientation());
    ChangeCustomisationCategory(0, false);
    ChangeJournalCategory(JournalCategory::Swag, false);
}

// Opening and closing

void UIJournal::CustomisationActive() {
    if (!Player::localUserProfile) return;
    characterCustomisationButtonNotDot.ShowNotificationDot(false);
    Player::localPlayer->ControllerDisabled(true, false);

    // A sticker may pop up while the book is open or closing; it still counts as one open screen.
    if (!canvas->IsEnabled()) UIManager::InUI(true);
    // Reopening during the fade-out finds the canvas still enabled, so InUI(true) is not called
    // again. The fade is stopped so that its FinishClosing does not shut the reopened book.
    closing.Stop();
    opening = UITween::FadeInActiveCanvas(canvasGroup, fadeSeconds);
    customisationCamera->SetEnabled(true);
    canvas->SetEnabled(true);

    SetPassportPage(0);
    staffCustomisationDetails->SetActive(AccountManager::staffUser);
    ShowStoredProfile();
    ChangeCustomisationCategory(0, true);
    ChangeJournalCategory(JournalCategory::Swag, true);
    // These flags tell which pages were visited during this opening, and CheckNotificationsOnClose
    // clears the dots of those pages.
    inventoryOpened = passportOpened = false;
    OnOpened.Raise();
}

void UIJournal::ShowStoredProfile() {
    const Shared<ProfileData> stored = LocalProfile();
    _name = stored->nickname;
    nameInputField->SetValueSilently(_name);
    // The whole part is the level and the fraction fills the bar: 7.25 shows as 7 with a quarter
    // of the bar.
    const float wholeLevel = std::floor(stored->level);
    playerLevel->text = Format("{:.0f}", wholeLevel);
    XPBar_Image->fillAmount = stored->level - wholeLevel;
    XPBar_Text->text = std::to_string(stored->XP);

    UpdateToMatchUserProfile(stored);
    UpdateWithFaction(false, 0);
    SelectLook(*stored);
}

void UIJournal::CustomisationInactive() {
    // A second call during the fade, such as from a disconnect, must not start it again, or
    // FinishClosing could run twice for one InUI(true).
    if (!canvas->IsEnabled() || closing.IsRunning()) return;
    opening.Stop();
    closing = UITween::FadeOutActiveCanvas(canvasGroup, fadeSeconds, 0, {*this, &UIJournal::FinishClosing});
}

void UIJournal::FinishClosing() {
    UIManager::InUI(false);
    customisationCamera->SetEnabled(false);
    canvas->SetEnabled(false);
    staffCustomisationDetails->SetActive(false);
    // A disconnect also closes the journal, so by the end of the fade there may be no player to
    // hand control back to.
    if (Player::localPlayer) {
        Player::localPlayer->ControllerDisabled(false, false);
        SetVRViewActive(VRViewActive);
        OnFactionShown.Raise(LocalProfile()->faction);
    }
    CheckNotificationsOnClose();
    UICharacterActions::Instance()->CloseCustomisation();
    HideStickerPopup();
}

void UIJournal::ProfileDataLoaded(const Shared<ProfileData>& profileData) {
    // The grids are filled once; a later load of the profile only checks what has been unlocked
    // since.
    if (gridPopulationComplete) {
        CheckCustomisationUnlocks(profileData);
    } else {
        PopulateCustomisationGrids(profileData);
    }

    // Old dots are dropped before the stickers are filled in, since clearing afterwards would also
    // forget dots added by the filling.
    HideAndForget(passportStickerNotifactionDots);
    for (const auto& block : passportStickerContainers) block->ClearAllImages();
    PopulatePassportStickersFromData(profileData);

    // Showing a dot also lights the one on the opening button, so this comes after the filling.
    characterCustomisationButtonNotDot.ShowNotificationDot(false);
    currentFaction = updatedFaction = int(profileData->faction);
}

void UIJournal::OrientationChanged(ScreenOrientation orientation) {
    (IsPortrait(orientation) ? onPortrait : onLandscape).Raise();
}

void UIJournal::SetVRViewActive(bool state) {
    const bool wasActive = std::exchange(VRViewActive, state);

    // Otherwise every closing would bring back the glasses and beard that a helmet hides.
    if (!state && !wasActive) return;
    // Going from on to off shows the pieces again, and a repeated on hides them once more, which
    // also catches pieces put on since. A slot without a piece is null and is skipped.
    const SkeletonConnections& rig = *Player::localPlayer->skeletonConnections;
    for (SceneObject* piece : {rig.hatGO, rig.hairGO, rig.beardGO, rig.stacheGO, rig.facialAccessoriesGO}) {
        if (piece) piece->SetActive(!state);
    }
}

// Turning to a page

void UIJournal::ChangeJournalCategory(JournalCategory category, bool fromOpen) {
    // Only the current category changes here. The previous one must keep its old value until
    // CheckNotificationsOnClose below has compared the two.
    currentSelectedJournalCategory = category;
    CharacterPreviewCanvas->SetEnabled(category != JournalCategory::Credits);
    // ChangeCustomisationCategory turns to Swag when this canvas is off, so it must be on before
    // the call below, or the two methods would call each other without end.
    CustomisationSelectionGridsCanvas->SetEnabled(category == JournalCategory::Swag);
    InventoryCanvas->SetEnabled(category == JournalCategory::Stuff);
    // Credits is the value under which the passport pages are shown.
    PassportACanvas->SetEnabled(category == JournalCategory::Credits);
    PassportBCanvas->SetEnabled(category == JournalCategory::Credits);

    // The category's number is the index here and in DotOf, so the enum, these buttons and the
    // category dots must keep the same order.
    const std::array buttons{SwagCategoryButtonParent, StuffCategoryButtonParent,
                             PassportCategoryButtonParent};
    UpdateSelectedHighlighter(JournalCategorySelectionHighlighter, buttons.at(std::size_t(category)), 0, true,
                              false);
    if (category == JournalCategory::Swag) {
        ChangeCustomisationCategory(0, false);
    } else {
        HighlightSubPage(noSubPage);
    }

    if (!fromOpen) CheckNotificationsOnClose();
    previousSelectedJournalCategory = category;
    // Turning to a page counts as seeing it, except for Stuff with fromOpen set, whose dot stays
    // lit.
    if (category != JournalCategory::Stuff || !fromOpen) DotOf(category).ShowNotificationDot(false);
    // Or-assigned, so a visit is remembered after the player turns to another page.
    inventoryOpened |= category == JournalCategory::Stuff;
    passportOpened |= category == JournalCategory::Credits;
    HideStickerPopup();
}

void UIJournal::ChangeCustomisationCategory(int index, bool fromOpen) {
    // Coming from another category, this first turns to Swag, which selects sub-page 0, and then
    // goes on to the requested index.
    if (!CustomisationSelectionGridsCanvas->IsEnabled())
        ChangeJournalCategory(JournalCategory::Swag, fromOpen);
    if (index < 0 || index >= int(subPages.size())) return;

    currentCustomisationCategoryOption = subPages.at(std::size_t(index));
    // The dot groups are looked up by the same index as subPages, so both lists must keep one
    // order.
    customisationNotificationGroupsList.at(std::size_t(index))
        .categorySelectionNotificationDot.ShowNotificationDot(false);
    HighlightSubPage(index);
    for (const SceneObject* page : CustomisationSelectionGrids->Children())
        page->Get<Canvas>().SetEnabled(page->SiblingIndex() == index);

    // Dots on a sub-page's items stay lit while it is open and go out when another one is chosen.
    // Choosing the same one again keeps them.
    if (previousCustomisationCategoryOption != currentCustomisationCategoryOption)
        ClearGroupDots(previousCustomisationCategoryOption);
    previousCustomisationCategoryOption = currentCustomisationCategoryOption;
    HideSwagDotWhenAllSeen();
}

void UIJournal::HighlightSubPage(int index) {
    UpdateSelectedHighlighter(CustomisationCategorySelectionHighlighter, CustomisationCategorySelection,
                              index, true, index == noSubPage);
    for (const SceneObject* button : CustomisationCategorySelection->Children()) {
        button->FindChild("Face")->Get<Image>().colour = button->SiblingIndex() == index
                                                             ? customisationCategorySelectedColor
                                                             : customisationCategoryDeselectedColor;
    }
}

// With onlyFirstChild the marker goes under the entry at the index itself; without it, under that
// entry's first child. The marker is moved rather than copied, so only one place at a time is
// highlighted.
void UIJournal::UpdateSelectedHighlighter(SceneObject* highlighter, SceneObject* content, int index,
                                          bool onlyFirstChild, bool disable) {
    if (auto* ownCanvas = highlighter->Find<Canvas>()) ownCanvas->SetEnabled(!disable);
    SceneObject* target = EntryOf(content->Children(), index);
    // An index without an entry leaves the marker under its old parent.
    if (disable || !target) return;

    if (!onlyFirstChild) target = target->Children().at(0);
    highlighter->SetParent(target, Keep::Local);
    highlighter->SetSiblingIndex(0);
    // The marker keeps its local values when it changes parent, so it is stretched afresh to fit
    // the new one.
    RectTransform::Of(*highlighter).Stretch();
}

void UIJournal::HideStickerPopup() {
    if (PassportStickerContainer::passportStickerContainerMain)
        PassportStickerContainer::passportStickerContainerMain->HidePopupFromContainer();
}

// Dots

void UIJournal::CheckNotificationsOnClose() {
    ClearGroupDots(currentCustomisationCategoryOption);
    if (inventoryOpened) HideAndForget(inventoryNotificationDots);
    if (passportOpened) HideAndForget(passportStickerNotifactionDots);

    const JournalCategory left = previousSelectedJournalCategory;
    if (left == currentSelectedJournalCategory) return;
    // Swag has several sub-pages, and leaving it does not mean that they were all looked at, so
    // its dot goes out only when no group has dots left.
    if (left == JournalCategory::Swag) return HideSwagDotWhenAllSeen();
    DotOf(left).ShowNotificationDot(false);
    HideAndForget(left == JournalCategory::Stuff ? inventoryNotificationDots
                                                 : passportStickerNotifactionDots);
}

void UIJournal::ClearGroupDots(CustomisationOption option) {
    // The search goes on after a match, so groups that share an option are cleared together.
    for (CustomisationNotificationGroup& group : customisationNotificationGroupsList) {
        if (group.customisationOptionType != option) continue;
        HideAndForget(group.notificationDots);
        group.categorySelectionNotificationDot.ShowNotificationDot(false);
    }
}

void UIJournal::HideSwagDotWhenAllSeen() {
    // HideAndForget empties a group's list, so an empty list means that nothing in it is still
    // unseen.
    const auto allSeen = [](const auto& group) { return group.notificationDots.empty(); };
    if (std::ranges::all_of(customisationNotificationGroupsList, allSeen))
        DotOf(JournalCategory::Swag).ShowNotificationDot(false);
}

NotificationDot& UIJournal::DotOf(JournalCategory category) {
    return journalCategoryNotificationDots.at(std::size_t(category));
}

}  // namespace qs
