#pragma once

#include "engine/ui/Image.h"
#include "foundation/profile/Faction.h"
#include "player/wardrobe/WardrobeItem.h"
#include "screens/journal/NotificationDot.h"

namespace qs {

class Text;
class UIJournal;

/// A cell of a wardrobe grid or of the inventory, or a colour swatch. Its object carries the button.
class UIJournalCustomisationOption : public Component {
public:
    Ref<UIJournal> uiJournal;
    CustomisationOption option = CustomisationOption::Hats;
    Ref<Image> itemImage;
    int index = 0;  ///< In its table of pieces or colours.

    /// The picture in each faculty's colours, in those of the other factions, and as it is.
    TexturePtr materialAA, materialCT, materialFA, materialVC, materialGEN, materialDEFAULT;
    Colour materialDISABLED;  ///< Turns the picture into a silhouette.

    NotificationDot notificationDot;
    Ref<SceneObject> padlock;  ///< Shown while it is locked.
    Ref<Text> caption;         ///< Inactive until it is given a text.

    /// By Faction; call it before AssignImage.
    void AssignFactionImages(const std::vector<TexturePtr>& images);
    void AssignImage(const TexturePtr& image, Faction faction, bool useFactionColour);
    void SetUnlocked(bool unlocked, Faction faction, bool useFactionColour);
    void SetCaption(std::string text);
    void SelectOption();
    void SetColour(int colourIndex, bool skipSet = false);

    /// A cell stands for one option, so there is nothing to step to.
    void NextOption() {}
    void PrevOption() {}

private:
    void ShowPicture(Faction faction, bool useFactionColour);
};

/// A cell that is only a picture.
class UiJournalSelectionGridItem : public Component {
public:
    Ref<Image> itemImage;

    void AssignImage(Sprite image) { itemImage->sprite = std::move(image); }
};

}  // namespace qs
