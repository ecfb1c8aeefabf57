#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/render/Texture.h"
#include "foundation/profile/Faction.h"
#include "foundation/util/Singleton.h"
#include "player/wardrobe/WardrobeItem.h"
#include "screens/journal/NotificationDot.h"
#include "world/items/PassportStickerData.h"

namespace qs {

class Button;
class Camera;
class Canvas;
class CanvasGroup;
class GridLayout;
class Image;
class InputField;
class PassportStickerContainer;
class SkinnedMeshRenderer;
class Slider;
class Text;
class UIJournalCustomisationOption;
class UIOpenURLConfirmation;
class UIPolygonBadge;
class Wardrobe;
struct ProfileData;
namespace Corbel::Items {
class ItemContainer;
}
using Corbel::Items::ItemContainer;

/// The look, the inventory and the passport.
enum class JournalCategory { Swag, Stuff, Credits };

/// The player's book. It edits a working copy of the look through a dresser of its own, so nothing changes
/// until it is saved.
class UIJournal : public Singleton<UIJournal> {
public:
    using NotificationDot = qs::NotificationDot;

    /// The dots of one page of the look editor.
    struct CustomisationNotificationGroup {
        CustomisationOption customisationOptionType = CustomisationOption::Hats;
        std::vector<NotificationDot*> notificationDots;
        NotificationDot categorySelectionNotificationDot;
    };

    struct LocalWardobeItem {
        int itemUiIndex = 0;                       ///< Counted over all grids.
        int referenceIndex = 0;                    ///< In the piece's table.
        qs::WardrobeItem* WardrobeItem = nullptr;  ///< Null for the blank cell.
        Ref<UIJournalCustomisationOption> uIJournalCustomisationOption;
        CustomisationOption itemCustomisationOption = CustomisationOption::Hats;
    };

    struct InventoryItem {
        int itemUiIndex = 0;
        Ref<SceneObject> linkedGO;  ///< The cell.
        ItemContainer* linkedItemContainer = nullptr;
        int itemActionID = 0;
        NotificationDot* notificationDot = nullptr;
        std::string linkedURL;
    };

    /// A whole block of a page, a half or a quarter.
    enum class PassportStickerType { Quest_2x2, Quest_2x1, XP_1x1 };

    struct StickerTypeSprite {
        StickerType stickerType = StickerType::XP_5;
        PassportStickerType passportStickerType = PassportStickerType::XP_1x1;
        Faction faction = Faction::general;  ///< Counts only for Event and FactionQuestComplete.
        TexturePtr sprite;
    };

    /// What each button above the look editor shows; moustaches share the beards' page.
    static constexpr std::array subPages{CustomisationOption::Hats,     CustomisationOption::Glasses,
                                         CustomisationOption::Hair,     CustomisationOption::Beard,
                                         CustomisationOption::Clothing, CustomisationOption::Skin};

    static inline PeerLocal<Ref<UIJournal>> journalTab;

    // The book
    Ref<Camera> customisationCamera;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> JournalCategorySelectionHighlighter;
    Ref<SceneObject> SwagCategoryButtonParent, StuffCategoryButtonParent, PassportCategoryButtonParent;
    Ref<Canvas> CharacterPreviewCanvas, CustomisationSelectionGridsCanvas, InventoryCanvas;
    Ref<Canvas> PassportACanvas, PassportBCanvas;
    Ref<SceneObject> CustomisationCategorySelection;  ///< Each child is a button with a child named "Face".
    Ref<SceneObject> CustomisationCategorySelectionHighlighter;
    Ref<SceneObject> CustomisationSelectionGrids;  ///< One child with a canvas for each of subPages.
    Colour customisationCategorySelectedColor, customisationCategoryDeselectedColor;
    Event<> onLandscape, onPortrait;
    Event<> OnOpened;
    bool openedByActionBar = true;  ///< False where that button opens the customisation tab.
    JournalCategory currentSelectedJournalCategory = JournalCategory::Swag;
    CustomisationOption currentCustomisationCategoryOption = CustomisationOption::Hats;
    bool VRViewActive = false;  ///< The avatar's head pieces are hidden.

    // Who the player is
    Ref<InputField> nameInputField;
    Event<> OnInvalidName, OnValidName;
    Event<const std::string&> OnInvalidNameError;
    Ref<Text> playerLevel, XPBar_Text;
    Ref<Image> XPBar_Image;
    Ref<UIPolygonBadge> playerFactionIcon;
    Event<Faction> OnFactionShown;
    Colour factionColourFA, factionColourCT, factionColourVC, factionColourAA, factionColourGEN;
    Ref<Image> JournalCategoryHL_Image, CustomisationCategoryHL_Image, HLHats_Image, HLGlasses_Image,
        HLHair_Image, HLMustache_Image, HLBeard_Image, HLBag_Image, JournalInventoryHL_Image;
    Ref<SceneObject> staffCustomisationDetails;
    Ref<Text> staffCustomisationDetailsText;
    int currentFaction = 0;  ///< As stored.
    int updatedFaction = 0;  ///< As being chosen.
    bool awaitingNameCheckConfirmation = false;

    // The look
    Ref<SkinnedMeshRenderer> customisationMesh;
    Ref<Wardrobe> wardrobe;
    TexturePtr blankHeadTexture;
    Template JournalSelectionGridItemPrefab;  ///< The cell of every grid and of the inventory.
    Template _emptySwagGridItemPrefab;
    Ref<SceneObject> SelectionGridContent_Hats, SelectedItemHighlighter_Hat;
    Ref<SceneObject> SelectionGridContent_Glasses, SelectedItemHighlighter_Glasses;
    Ref<SceneObject> SelectionGridContent_Hair, SelectedItemHighlighter_Hair;
    Ref<SceneObject> SelectionGridContent_Mustache, SelectedItemHighlighter_Mustache;
    Ref<SceneObject> SelectionGridContent_Beard, SelectedItemHighlighter_Beard;
    Ref<SceneObject> HairColorSelection_Content, SelectedItemHighlighter_HairColor;
    Ref<SceneObject> SkinColorSelection_Content, SelectedItemHighlighter_SkinColor;
    Ref<Slider> bodyCurveSlider, bodyFullSlider, bodySlimSlider, shirtsSlider, pantsSlider;
    std::vector<LocalWardobeItem> LocalWardobeItems;

    // The inventory
    Ref<SceneObject> JournalInventory_Content, SelectedItemHighlighter_Inventory;
    Ref<UIOpenURLConfirmation> openUrlConfirmationWindow_Canvas;
    Ref<Button> openUrlConfirmationWindow_ConfirmButton;
    std::vector<InventoryItem> inventoryItems;
    Event<> OnInventoryChanged;

    // The passport
    std::vector<Ref<PassportStickerContainer>> passportStickerContainers;  ///< In the order they fill.
    std::vector<Ref<GridLayout>> PassportStickerContents;
    Ref<SceneObject> passportStickerPagesParentA, passportStickerPagesParentB;  ///< Left and right pages.
    Ref<SceneObject> passportPreviousPageButton, passportNextPageButton;
    std::vector<StickerTypeSprite> stickerTypeSprites;
    int currentStickerPageIndex = 0;
    bool debugPassport = false;
    Event<> OnStickerPopped;
    Event<int> OnSpreadShown;

    // What is new
    std::vector<CustomisationNotificationGroup> customisationNotificationGroupsList;  ///< As subPages.
    std::vector<NotificationDot*> inventoryNotificationDots;
    std::vector<NotificationDot*> passportStickerNotifactionDots;
    std::array<NotificationDot, 3> journalCategoryNotificationDots;  ///< By JournalCategory.
    NotificationDot characterCustomisationButtonNotDot;

    // UIJournal.cpp

    /// Opens it on the hats.
    void CustomisationActive();
    void CustomisationInactive();
    void ChangeJournalCategory(JournalCategory category, bool fromOpen);
    void ChangeJournalCategoryFromButton(JournalCategory category) { ChangeJournalCategory(category, false); }
    void ChangeCustomisationCategory(int index, bool fromOpen);
    void ChangeCustomisationCategoryFromButton(int category) { ChangeCustomisationCategory(category, false); }
    void CheckNotificationsOnClose();

    /// Spreads the highlighter over child `index` of `content`, or over that child's first child unless
    /// `onlyFirstChild`. An index without a child counts as 0, as it does for the dresser.
    void UpdateSelectedHighlighter(SceneObject* highlighter, SceneObject* content, int index,
                                   bool onlyFirstChild, bool disable);
    void ProfileDataLoaded(const Shared<ProfileData>& profileData);
    void OrientationChanged(ScreenOrientation orientation);
    void SetVRViewActive(bool state);

    /// Dots follow what is shown, so a scene's report of having seen something changes nothing.
    void UpdateNotification(bool /*seen*/, CustomisationOption /*customisationOptionType*/) {}

    // UIJournalWardrobe.cpp

    void PopulateCustomisationGrids(const Shared<ProfileData>& profileData);
    void CheckCustomisationUnlocks(const Shared<ProfileData>& profileData);
    void UnlockWardobeItem(WardrobeItem& item);
    void ShowWardobeItemNotificationDot(UIJournalCustomisationOption& cell, CustomisationOption option);

    /// With `justUi` only the highlighters move.
    void ChangeOption(int index, CustomisationOption option, bool justUi);
    void SetColourIndex(int index, CustomisationOption option);
    void UpdateOutfit(bool useIndex, int index);
    void UpdateShirt(float index);
    void UpdatePants(float index);
    void SetBodyShapeCurved(float value);
    void SetBodyShapeFull(float value);
    void SetBodyShapeSlim(float value);

    /// Starts a new working copy from that profile's look.
    void UpdateToMatchUserProfile(const Shared<ProfileData>& profile);
    void ResetWardrobe(const Shared<ProfileData>& profileInfo);

    /// Puts the piece on in the local profile; the caller stores it.
    void EquipWardobeItemFromQuest(WardrobeItem& wardrobeItem);

    // UIJournalIdentity.cpp

    void UpdateWithFaction(bool fromFactionChangeButton, int chosenFaction);
    void ChangeFactionFromUi();
    void UpdateStaffCustomisationIndex();

    /// For feedback only.
    void CheckUsername(const std::string& username);
    void ConfirmCustomisation();
    void CompleteCustomisation(const std::string& name);
    void ApplyCustomisation();
    void SetUserName(const std::string& userName);
    void RandomiseCharacter(const std::string& userName);

    // UIJournalInventory.cpp

    void AddInventoryItem(ItemContainer& item, bool fromProfileData);
    void ShowInventoryNotificationDot(UIJournalCustomisationOption& cell);
    void RemoveInventoryItem(ItemContainer& item);
    void ClearAllInventoryItems();
    void OpenUrlConfirmationWindow(ItemContainer& itemContainer);
    void CloseUrlConfirmationWindow();
    void OpenInventoryItemURL(const std::string& itemURL);
    void InventoryItemSelected(ItemContainer& itemContainer);
    void InventoryItemActivated(ItemContainer& itemContainer);

    // UIJournalPassport.cpp

    /// The block that took it; null when its kind has no picture or the book no room. A new sticker that was
    /// placed is also stored.
    PassportStickerContainer* AddPassportSticker(const Shared<PassportStickerData>& data,
                                                 bool fromProfileData);
    void PassportUpdateStickerProgression(const Shared<PassportStickerData>& data);
    void PopulatePassportStickersFromData(const Shared<ProfileData>& profileData);

    /// Opens the passport and pops that block in, if there is one.
    void PopupPassportUI(PassportStickerContainer* passportStickerContainer);
    void SetPassportPage(int specificPage);
    void SetPassportPage(bool nextPage) { SetPassportPage(currentStickerPageIndex + (nextPage ? 1 : -1)); }
    void PassportPageNext() { SetPassportPage(true); }
    void PassportPagePrevious() { SetPassportPage(false); }

    /// These three work only with debugPassport.
    void Add2x2PassportStamp() { AddDebugStamp(StickerType::FactionQuestComplete); }
    void Add2x1PassportStamp() { AddDebugStamp(StickerType::Event); }
    void Add1x1PassportStamp() { AddDebugStamp(StickerType::XP_5); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void ShowStoredProfile();
    void FinishClosing();
    void HighlightSubPage(int index);
    void ClearGroupDots(CustomisationOption option);
    void HideSwagDotWhenAllSeen();
    NotificationDot& DotOf(JournalCategory category);
    static void HideStickerPopup();

    void PopulateCustomisationGridData(SceneObject& content, SceneObject& highlighter, int index,
                                       CustomisationOption option, Faction faction,
                                       WardrobeItem* wardrobeItem);
    void PopulateWithEmpties(int amountOfEmpties, SceneObject& content);
    void SelectLook(const ProfileData& look);
    void SetBodyShape(float ProfileData::* shape, float weight);

    /// False, with feedback, unless the answer lets the player have the name.
    bool NameMayBeTaken(int answer);
    void RefuseName(const std::string& reason);
    void ParkInventoryHighlighter();

    Routine DelayStickerTween(Ref<PassportStickerContainer> passportStickerContainer);
    void AddDebugStamp(StickerType type);

    std::string _name;
    bool gridPopulationComplete = false;
    CustomisationOption previousCustomisationCategoryOption = CustomisationOption::Hats;
    JournalCategory previousSelectedJournalCategory = JournalCategory::Swag;
    bool inventoryOpened = false;  ///< During this opening, as the next.
    bool passportOpened = false;
    int wardrobeItemCounter = 0;
    int inventoryCounter = 0;
    float currentShirtIndex = 0;
    float currentPantsIndex = 0;
    std::vector<Ref<PassportStickerContainer>> poppingBlocks;
    RoutineHandle opening;
    RoutineHandle closing;
};

namespace JournalExtensions {

bool Contains(const std::vector<UIJournal::InventoryItem>& inventoryItems, const ItemContainer& item);

/// Null when no row fits.
const UIJournal::StickerTypeSprite* GetStickerTypeSprite(
    const std::vector<UIJournal::StickerTypeSprite>& stickerTypeSprites,
    const PassportStickerData& stickerData);

}  // namespace JournalExtensions
}  // namespace qs
