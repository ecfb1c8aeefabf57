#include "screens/journal/UIJournalCustomisationOption.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/journal/UIJournal.h"

namespace qs {

void UIJournalCustomisationOption::AssignImage(const TexturePtr& image, Faction faction,
                                               bool useFactionColour) {
    itemImage->sprite = image;
    Tint(faction, useFactionColour);
}

void UIJournalCustomisationOption::SetUnlocked(bool unlocked, Faction faction, bool useFactionColour) {
    object().Get<Button>().interactable = unlocked;
    padlock->SetActive(!unlocked);
    if (unlocked) return Tint(faction, useFactionColour);
    itemImage->tint = materialDISABLED;
}

void UIJournalCustomisationOption::Tint(Faction faction, bool useFactionColour) {
    const std::array tints{materialCT, materialFA, materialVC, materialAA, materialGEN, materialGEN};
    if (!useFactionColour) {
        itemImage->tint = materialDEFAULT;
    } else if (std::size_t(faction) < tints.size()) {
        itemImage->tint = tints.at(std::size_t(faction));
    }
}

void UIJournalCustomisationOption::SetCaption(std::string text) {
    caption->text = std::move(text);
    caption->object().SetActive(true);
}

void UIJournalCustomisationOption::SelectOption() {
    uiJournal->ChangeOption(index, option, false);
    notificationDot.ShowNotificationDot(false);
}

void UIJournalCustomisationOption::SetColour(int colourIndex, bool skipSet) {
    if (!skipSet) uiJournal->SetColourIndex(colourIndex, option);
}

}  // namespace qs
